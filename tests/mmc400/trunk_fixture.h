#pragma once
#include "common/sheet_harness.h"
#include "platform/grid/grid_model.h"

namespace q40::test {

// Trunk ports of a new file: four loop trunks on an 8-port trunk card (cabinet 0, slot 2,
// ports 48-51, trunk numbers 701-704 in tenant 1) and two ports of an E1 card (slot 3, ports
// 72 and 73, trunks 711 and 712), each in the number plan and the card layout.
constexpr int kLoopTrunk = 6;
constexpr int kDigitalTrunk = 72;
constexpr int kTrunkA = 48;
constexpr int kTrunkB = 49;
constexpr int kE1A = 72;
constexpr int kE1B = 73;

class TrunkSheetTest : public SheetHarness {
protected:
    void useTrunkFile(const SheetFile& file = {})
    {
        useFile(file);
        placeCard(0, 2, 38);
        placeCard(0, 3, 70);
        for (int i = 0; i < 4; ++i)
            addTrunk(kTrunkA + i, kLoopTrunk, QString::number(701 + i));
        addTrunk(kE1A, kDigitalTrunk, QStringLiteral("711"));
        addTrunk(kE1B, kDigitalTrunk, QStringLiteral("712"));
    }
    static void placeCard(int cabinet, int slot, int card)
    {
        execute(QStringLiteral("UPDATE 806 SET card_id = ? WHERE cabinet_no = ? AND slot_no = ?"), {card, cabinet, slot});
    }
    // A trunk port: its device and numbers in the number plan and its record of the card layout.
    void addTrunk(int port, int device, const QString& tenant1, const QString& tenant2 = QString())
    {
        addStation(port, device, tenant1, tenant2);
        execute(QStringLiteral("DELETE FROM 8061 WHERE port_no = ?"), {port});
        putRecord(QStringLiteral("8061"), {{0, port}, {1, device}, {2, 0}, {3, port / 24}, {4, port % 24}});
    }
    // Chooses an entry of the cell's value list as the user does: the cell entered (it must be
    // editable), its list opened (it must offer the text), the entry taken. True when the
    // editing rules kept it.
    bool choose(int row, int col, const QString& text)
    {
        GridModel& g = grid();
        g.select(row, col);
        if (g.editable() == 0) {
            ADD_FAILURE() << "cell " << row << "," << col << " is not editable";
            return false;
        }
        g.editCell();
        if (!g.isEditing() || !g.comboItems().contains(text)) {
            ADD_FAILURE() << "cell " << row << "," << col << " does not offer \"" << text.toStdString() << "\": "
                          << g.comboList().toStdString();
            g.cancelEdit();
            return false;
        }
        g.setEditText(text);
        g.commitEdit();
        return g.textMatrix(row, col) == text;
    }
    // Field `field` of a port's record of an MMC's table.
    static QVariant field(int mmc, int port, int field)
    {
        return stored(QString::number(mmc), field, QStringLiteral("port_no = ?"), {port});
    }
    static int deviceIn(const QString& table, int port)
    {
        return stored(table, 1, QStringLiteral("port_no = ?"), {port}).toInt();
    }
};

} // namespace q40::test
