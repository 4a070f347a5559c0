#pragma once

// Ends the process at the first paint in a watched window (of it or of any widget in it), after printing the peak
// memory of the process (kB) on standard output. Used by the start-up benchmark's programs.
class QWidget;

void exitOnFirstPaint(QWidget* window);
