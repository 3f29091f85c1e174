#include "sheet/layout_exceptions.h"
#include "sheet/sheet_globals.h"
#include <algorithm>
#include <array>

namespace q40 {

namespace {

constexpr std::array kExceptionMmcs = {
    105, 108, 117, 118, 210, 300, 304, 314, 409, 426, 433, 500, 501, 506, 507, 510, 512, 514,
    606, 614, 701, 709, 712, 716, 722, 723, 724, 732, 802, 803, 806, 807, 810, 816, 823, 829,
    832, 833, 835, 836, 845, 847, 848, 849, 853, 889, 997, 7091, 7092,
};

LayoutExceptionProc& installed()
{
    static LayoutExceptionProc proc;
    return proc;
}

} // namespace

bool HasLayoutException(int mmc)
{
    return std::find(kExceptionMmcs.begin(), kExceptionMmcs.end(), mmc) != kExceptionMmcs.end();
}

void Draw_SheetOfMmc_Exception(int mmc, int tenant, int group)
{
    if (installed() && gActiveSheet)
        installed()(*gActiveSheet, mmc, tenant, group);
}

void SetLayoutExceptionProc(LayoutExceptionProc proc)
{
    installed() = std::move(proc);
}

} // namespace q40
