#pragma once

// Sample series the charts show in designer mode, so that a skin shows them filled.

namespace VTLQtLib {

class VTLQColumnChart;
class VTLQPieChart;

// Slices "Item1" to "Item4" of 4, 3, 2 and 1, unless the series has slices already.
void fillPieSamples(VTLQPieChart* chart);
// One set "Sample" of 3, 5, 2 and 4 on a value axis from 0 to 6 over the categories "Item1" to "Item4", unless the
// series has sets already.
void fillColumnSamples(VTLQColumnChart* chart);

} // namespace VTLQtLib
