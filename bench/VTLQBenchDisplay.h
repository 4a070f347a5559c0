#pragma once

// An X server for benchmarks that measure what people see: the one DISPLAY names, else an
// Xvfb of 1920 x 1080 at 96 dpi started on a free display number, whose number DISPLAY then
// holds. At Xvfb's default of 100 dpi a program with Qt's high-DPI scaling on (the dashboard)
// would paint at a pixel ratio of 1.04 while plain Qt paints at 1.
// The server started ends with this object. Create it before the application object.
class VTLQBenchDisplay {
public:
    VTLQBenchDisplay();
    ~VTLQBenchDisplay();
    VTLQBenchDisplay(const VTLQBenchDisplay&) = delete;
    VTLQBenchDisplay& operator=(const VTLQBenchDisplay&) = delete;

    // False when no display was given and Xvfb did not start within five seconds.
    bool isAvailable() const { return m_available; }

private:
    long long m_serverPid = 0;
    bool m_available = false;
};
