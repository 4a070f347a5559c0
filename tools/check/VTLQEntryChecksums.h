#pragma once

#include <QString>
#include <QStringList>

namespace VTLQtTools {

// The entries of the package file at `path` whose bytes do not give the CRC-32 their central
// header stores, one message each. The library loads such entries as they are, so a byte
// flipped in a stored entry goes unnoticed until it shows. Entries that cannot be extracted
// whole are left out: loading reports them as damaged already.
QStringList checksumMismatches(const QString& path);

} // namespace VTLQtTools
