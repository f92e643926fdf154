#pragma once

#include <QStringList>
#include <QTextStream>

// The program's command line, run in-process (main() only hands it the arguments):
//   timeline|snapshot --kind K --family small|medium [--config JSON] [--now ISO]
//                     [--tz ZONE] [--preview] [--store DIR]
//   entities --kind K [--ids ID[,ID...]]...
//   gallery [--os-level N]
// JSON goes to `out`; a bad flag, mode or kind is a line on `err` and status 2.
int runWidgetCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);
