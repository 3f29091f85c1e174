#pragma once

namespace q40 {

// What the layers below the sheets ask of the open sheet windows, installed when the program
// starts (InstallProgram): a change of program state closes them (core/program_state.h), and the
// loss of the link names the MMCs whose sheets owed the system something
// (link/link_session.h).
void InstallSheets();

} // namespace q40
