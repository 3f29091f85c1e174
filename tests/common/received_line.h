#pragma once
#include <QStringList>
#include <gtest/gtest.h>

namespace q40::test {

// The lines the busy box showed under its animation while a reply dripped in (text 30200: the
// bytes received and the whole seconds waited), in the order seen. Success when every line is
// such a line, they start at 0 bytes in 0 s, the bytes rise (taking at least `byteSteps` values
// above 0) and never fall, and the seconds never fall and reach `seconds`.
::testing::AssertionResult FollowsADrippingReply(const QStringList& lines, int byteSteps, int seconds);

} // namespace q40::test
