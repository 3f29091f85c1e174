#include "core/db_version.h"

namespace q40 {

int gDbVersion = 411;

} // namespace q40
