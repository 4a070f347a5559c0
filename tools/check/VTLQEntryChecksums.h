#pragma once

#include <QStringList>

namespace VTLQtLib {
class VTLQResourceManager;
}

namespace VTLQtTools {

// The loaded entries whose bytes do not give the CRC-32 their central header stores, one
// message each. The library loads such entries as they are, so a byte flipped in a stored
// entry goes unnoticed until it shows. Only what the loader took is checked, so its limits
// hold here too; entries it could not extract whole are reported as damaged already.
QStringList checksumMismatches(const VTLQtLib::VTLQResourceManager& resources);

} // namespace VTLQtTools
