#pragma once

// Ends the process at the first paint of a watched window, after printing the peak memory
// of the process (kB) on standard output. Used by the start-up benchmark's programs.
class QWidget;

void exitOnFirstPaint(QWidget* window);
