#pragma once

namespace q40::db {

class Database;

// Whether a commit waits until the file is safely on the disk (the default) or only handed to
// the operating system. A file the program makes anew whenever it needs it (the on-line working
// copy) does without: each item fetched from the telephone system is one commit, and waiting for
// the disk made the fetch many times slower. A crash may then leave that file damaged; it is
// made anew the next time.
void SetDurable(Database& db, bool durable);

} // namespace q40::db
