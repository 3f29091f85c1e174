#pragma once
#include "convert/conversion_context.h"
#include <QString>

// The conversion of an old configuration file, which the file check runs (ConvertDatabase). The
// file is converted as a copy beside it, which replaces it only when every step has succeeded: a
// failed conversion leaves the file as it was, byte for byte, says what failed in the conversion
// log and tells the user.
namespace q40 {

// Converts the file gFilePath from `fromVersion` to `toVersion` (versions x 100), step by step.
bool ConvertDatabase(int fromVersion, int toVersion);

} // namespace q40

namespace q40::convert {

struct ConversionStep;

// Runs one step on the context's file and writes its block of the log. Throws
// ConversionFailure naming the step and the action that failed.
void RunStep(const ConversionContext& context, const ConversionStep& step);

// Writes `version` into db_version of the first file_info record of the file at `path`.
void SaveDbVersionToFile(const QString& path, int version);

} // namespace q40::convert
