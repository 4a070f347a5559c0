// Building a 5,001-element window description with loadWindowDescription, against making the
// same controls with the same geometry directly in C++, and against QUiLoader reading an
// equivalent .ui file of plain Qt widgets. Tearing the trees down is timed on its own.
//
// "Build" leaves the window hidden. The loader shows every control as it reads it (the
// common attributes start with setVisible(true)), which polishes it and sizes it to its
// hint, work that the other two leave for the window's first show; "Show" therefore times
// building plus QWidget::show() of the window (no event loop runs, so nothing is painted).
//
// Where the kernel lets the process count them (perf_event_open), the user-space instructions
// of building and showing are counted too, for a ratio that load on the machine cannot move.
// Growth: the loader's time per element for descriptions of 1,001, 16,001 and 64,001 elements.
#include "VTLQBenchRatio.h"
#include "VTLQBenchTree.h"

#include "VTLQDescriptionLoader.h"
#include "VTLQJson.h"
#include "VTLQLibrary.h"
#include "VTLQResourceManager.h"
#include "VTLQWindow.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QUiLoader>

#include <minizip/zip.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>

#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

using VTLQBench::BenchNode;

const char kDescriptionName[] = "BenchLoader.json";

// The descriptions of the growth benchmarks: panels of 125 elements.
struct GrowthSize {
    const char* benchmark;
    const char* description;
    int panels;
};
const GrowthSize kGrowthSizes[] = {{"BM_GrowthLoader1k", "Growth1k.json", 8},
                                   {"BM_GrowthLoader16k", "Growth16k.json", 128},
                                   {"BM_GrowthLoader64k", "Growth64k.json", 512}};

struct Inputs {
    BenchNode tree;
    QByteArray json;
    QByteArray ui;
    int widgets = 0;
};

// Instructions this thread retires in user space while counting; nothing where the kernel
// does not let the process count them.
class InstructionCounter {
public:
    InstructionCounter()
    {
        perf_event_attr attr = {};
        attr.size = sizeof attr;
        attr.type = PERF_TYPE_HARDWARE;
        attr.config = PERF_COUNT_HW_INSTRUCTIONS;
        attr.disabled = 1;
        attr.exclude_kernel = 1;
        attr.exclude_hv = 1;
        m_fd = int(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
        m_error = m_fd < 0 ? errno : 0;
    }
    ~InstructionCounter()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    InstructionCounter(const InstructionCounter&) = delete;
    InstructionCounter& operator=(const InstructionCounter&) = delete;

    bool available() const { return m_fd >= 0; }
    // Why the kernel refused, when it did.
    const char* refusal() const { return std::strerror(m_error); }
    void resume() { control(PERF_EVENT_IOC_ENABLE); }
    void pause() { control(PERF_EVENT_IOC_DISABLE); }
    double count() const
    {
        long long value = 0;
        return m_fd >= 0 && read(m_fd, &value, sizeof value) == sizeof value ? double(value) : 0;
    }

private:
    void control(unsigned long request)
    {
        if (m_fd >= 0)
            ioctl(m_fd, request, 0);
    }
    int m_fd = -1;
    int m_error = 0;
};

Inputs& inputs()
{
    static Inputs data;
    return data;
}

// A package holding the description, so that the loader finds it in memory as the program
// finds its own.
bool writePackage(const QString& path, const QByteArray& description)
{
    zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (!zip)
        return false;
    std::vector<std::pair<const char*, QByteArray>> entries = {{"style.json", R"({"style": []})"},
                                                               {kDescriptionName, description}};
    for (const GrowthSize& size : kGrowthSizes)
        entries.emplace_back(size.description, VTLQBench::descriptionJson(VTLQBench::benchTree(size.panels)));
    bool ok = true;
    for (const auto& entry : entries) {
        zip_fileinfo info = {};
        ok = ok && zipOpenNewFileInZip(zip, entry.first, &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                       Z_DEFAULT_COMPRESSION) == ZIP_OK;
        ok = ok && zipWriteInFileInZip(zip, entry.second.constData(), unsigned(entry.second.size())) == ZIP_OK;
        ok = ok && zipCloseFileInZip(zip) == ZIP_OK;
    }
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

QWidget* loadDescription(const char* name)
{
    auto* window = new VTLQtLib::VTLQWindow;
    VTLQtLib::loadWindowDescription(window, QString::fromLatin1(name));
    return window;
}

QWidget* buildWithLoader()
{
    return loadDescription(kDescriptionName);
}

QWidget* buildDirectly()
{
    auto* window = new VTLQtLib::VTLQWindow;
    window->setFixedSize(VTLQBench::kWindowWidth, VTLQBench::kWindowHeight);
    VTLQBench::buildDirectly(inputs().tree, window);
    return window;
}

QWidget* buildWithUiLoader()
{
    static QUiLoader loader; // made once: its constructor scans for plugins
    auto* window = new QWidget;
    window->setFixedSize(VTLQBench::kWindowWidth, VTLQBench::kWindowHeight);
    QBuffer buffer(&inputs().ui);
    buffer.open(QIODevice::ReadOnly);
    loader.load(&buffer, window);
    return window;
}

// Time per widget as a column of the table.
void countWidgets(benchmark::State& state, int widgets = inputs().widgets)
{
    state.counters["per_widget"] = benchmark::Counter(double(widgets), benchmark::Counter::kIsIterationInvariantRate |
                                                                           benchmark::Counter::kInvert);
}

// Instructions an iteration, where they could be counted.
void reportInstructions(benchmark::State& state, const InstructionCounter& counter)
{
    if (counter.available() && state.iterations() > 0)
        state.counters["instructions"] = counter.count() / double(state.iterations());
}

// Deletes a built window as a program would, after its event loop has delivered what building
// posted: a widget that still has posted events makes its destructor search the whole queue.
void deliverPostedEvents()
{
    QCoreApplication::sendPostedEvents();
}

void timeBuilding(benchmark::State& state, const std::function<QWidget*()>& build, int widgets = inputs().widgets)
{
    InstructionCounter instructions;
    for (auto _ : state) {
        instructions.resume();
        QWidget* window = build();
        instructions.pause();
        state.PauseTiming();
        deliverPostedEvents();
        delete window;
        state.ResumeTiming();
    }
    countWidgets(state, widgets);
    reportInstructions(state, instructions);
}

void timeDestroying(benchmark::State& state, const std::function<QWidget*()>& build)
{
    for (auto _ : state) {
        state.PauseTiming();
        QWidget* window = build();
        deliverPostedEvents();
        state.ResumeTiming();
        delete window;
    }
    countWidgets(state);
}

void BM_BuildLoader(benchmark::State& state)
{
    timeBuilding(state, buildWithLoader);
}
void BM_BuildDirect(benchmark::State& state)
{
    timeBuilding(state, buildDirectly);
}
void BM_BuildUiLoader(benchmark::State& state)
{
    timeBuilding(state, buildWithUiLoader);
}
void timeShowing(benchmark::State& state, const std::function<QWidget*()>& build, int widgets = inputs().widgets)
{
    timeBuilding(
        state,
        [&build] {
            QWidget* window = build();
            window->show();
            return window;
        },
        widgets);
}

void BM_ShowLoader(benchmark::State& state)
{
    timeShowing(state, buildWithLoader);
}
void BM_ShowDirect(benchmark::State& state)
{
    timeShowing(state, buildDirectly);
}
void BM_ShowUiLoader(benchmark::State& state)
{
    timeShowing(state, buildWithUiLoader);
}

// What any loader that keeps Json::Reader and Json::Value must at least do: parse the
// description (and free the parsed tree), then build and show the same controls as directly
// as C++ can. The loader's own work per element is what it takes beyond this.
void BM_ShowParseThenDirect(benchmark::State& state)
{
    const QByteArray& json = inputs().json;
    timeShowing(state, [&json] {
        {
            Json::Value root;
            VTLQtLib::parseJson(json.constData(), json.constData() + json.size(), root);
            benchmark::DoNotOptimize(root);
        }
        return buildDirectly();
    });
}

// The loader's work after parsing: the elements of an already parsed description.
void BM_BuildParsed(benchmark::State& state)
{
    Json::Value root;
    const QByteArray& json = inputs().json;
    VTLQtLib::parseJson(json.constData(), json.constData() + json.size(), root);
    timeBuilding(state, [&root] {
        auto* window = new VTLQtLib::VTLQWindow;
        window->setFixedSize(VTLQBench::kWindowWidth, VTLQBench::kWindowHeight);
        VTLQtLib::buildElements(root, window);
        return window;
    });
}

void BM_DestroyLoaded(benchmark::State& state)
{
    timeDestroying(state, buildWithLoader);
}
void BM_DestroyDirect(benchmark::State& state)
{
    timeDestroying(state, buildDirectly);
}
void BM_DestroyUiLoaded(benchmark::State& state)
{
    timeDestroying(state, buildWithUiLoader);
}

// The JSON parse alone, as the loader does it (the parsed tree is freed too).
void BM_ParseJsonOnly(benchmark::State& state)
{
    const QByteArray& json = inputs().json;
    for (auto _ : state) {
        Json::Value root;
        benchmark::DoNotOptimize(VTLQtLib::parseJson(json.constData(), json.constData() + json.size(), root));
    }
    countWidgets(state);
}

// Registered by name, one benchmark per size, so that each has a time of its own.
void registerGrowth()
{
    for (const GrowthSize& size : kGrowthSizes) {
        const int widgets = VTLQBench::nodeCount(VTLQBench::benchTree(size.panels));
        benchmark::RegisterBenchmark(size.benchmark, [size, widgets](benchmark::State& state) {
            timeShowing(
                state, [&size] { return loadDescription(size.description); }, widgets);
        })->Unit(benchmark::kMillisecond);
    }
}

// One line per size: "growth loader_per_element ELEMENTS MIN MEDIAN", microseconds.
void printGrowth(const VTLQBench::RatioReporter& reporter)
{
    for (const GrowthSize& size : kGrowthSizes) {
        const std::vector<double> times = reporter.repetitionTimes(size.benchmark, VTLQBench::Clock::Cpu);
        if (times.empty())
            continue;
        const int widgets = VTLQBench::nodeCount(VTLQBench::benchTree(size.panels));
        const double perElement = 1e6 / widgets;
        std::printf("growth loader_per_element %d %.3f %.3f\n", widgets, times.front() * perElement,
                    times[times.size() / 2] * perElement);
    }
}

constexpr double kMinTime = 0.3;
BENCHMARK(BM_BuildDirect)->Unit(benchmark::kMillisecond)->MinTime(kMinTime);
BENCHMARK(BM_BuildLoader)->Unit(benchmark::kMillisecond)->MinTime(kMinTime);
BENCHMARK(BM_BuildUiLoader)->Unit(benchmark::kMillisecond)->MinTime(kMinTime);
BENCHMARK(BM_ParseJsonOnly)->Unit(benchmark::kMillisecond)->MinTime(kMinTime);
BENCHMARK(BM_BuildParsed)->Unit(benchmark::kMillisecond)->MinTime(kMinTime);
BENCHMARK(BM_ShowDirect)->Unit(benchmark::kMillisecond)->MinTime(kMinTime);
BENCHMARK(BM_ShowLoader)->Unit(benchmark::kMillisecond)->MinTime(kMinTime);
BENCHMARK(BM_ShowUiLoader)->Unit(benchmark::kMillisecond)->MinTime(kMinTime);
BENCHMARK(BM_ShowParseThenDirect)->Unit(benchmark::kMillisecond)->MinTime(kMinTime);
BENCHMARK(BM_DestroyDirect)->Unit(benchmark::kMillisecond)->MinTime(kMinTime);
BENCHMARK(BM_DestroyLoaded)->Unit(benchmark::kMillisecond)->MinTime(kMinTime);
BENCHMARK(BM_DestroyUiLoaded)->Unit(benchmark::kMillisecond)->MinTime(kMinTime);

// All three ways must build the same geometry, or the comparison means nothing.
bool sameGeometry(const char* what, QWidget* window)
{
    const bool same = VTLQBench::widgetGeometries(window) == VTLQBench::nodeGeometries(inputs().tree);
    if (!same)
        std::fprintf(stderr, "bench_loader: %s does not build the generated geometry\n", what);
    delete window;
    return same;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Inputs& data = inputs();
    data.tree = VTLQBench::benchTree();
    data.json = VTLQBench::descriptionJson(data.tree);
    data.ui = VTLQBench::uiFile(data.tree);
    data.widgets = VTLQBench::nodeCount(data.tree);

    VTLQtLib::initializeLibrary();
    QTemporaryDir dir;
    const QString package = dir.filePath(QStringLiteral("bench.data"));
    if (!writePackage(package, data.json) || !VTLQtLib::VTLQResourceManager::instance().loadPackage(package)) {
        std::fprintf(stderr, "bench_loader: cannot write or load %s\n", qPrintable(package));
        return 1;
    }
    QApplication application(argc, argv);
    VTLQBench::initialize(&argc, argv, 7);
    registerGrowth();
    const InstructionCounter probe;
    if (!probe.available())
        std::printf("instructions: not counted here (perf_event_open of the hardware instruction counter: %s)\n",
                    probe.refusal());
    if (!sameGeometry("the loader", buildWithLoader()) || !sameGeometry("direct construction", buildDirectly()) ||
        !sameGeometry("QUiLoader", buildWithUiLoader()))
        return 1;
    std::printf("%d elements, description %d bytes, .ui %d bytes\n", data.widgets, int(data.json.size()),
                int(data.ui.size()));

    VTLQBench::runAndPrintRatios(
        {
            {"loader_build_direct", "build: loader / direct", "BM_BuildLoader", "BM_BuildDirect", "none"},
            {"loader_buildshow_direct", "build and show: loader / direct", "BM_ShowLoader", "BM_ShowDirect",
             "median at most 1.5"},
            {"loader_buildshow_quiloader", "build and show: loader / QUiLoader", "BM_ShowLoader", "BM_ShowUiLoader",
             "at most 0.95"},
            {"loader_floor", "build and show: loader / (parse, then direct)", "BM_ShowLoader", "BM_ShowParseThenDirect",
             "median at most 1.15"},
            {"loader_floor_instructions", "build and show: loader / (parse, then direct), instructions",
             "BM_ShowLoader", "BM_ShowParseThenDirect", "median at most 1.15", "instructions"},
            {"", "build: loader / QUiLoader", "BM_BuildLoader", "BM_BuildUiLoader", "none"},
            {"", "build and show: parse, then direct / direct (the floor with Json::Reader)", "BM_ShowParseThenDirect",
             "BM_ShowDirect", "none"},
            {"", "JSON parse alone / direct build", "BM_ParseJsonOnly", "BM_BuildDirect", "none"},
            {"", "build from parsed JSON / direct", "BM_BuildParsed", "BM_BuildDirect", "none"},
            {"", "destroy: loaded / direct", "BM_DestroyLoaded", "BM_DestroyDirect", "about 1"},
            {"", "destroy: QUiLoader-built / direct", "BM_DestroyUiLoaded", "BM_DestroyDirect", "none"},
        },
        VTLQBench::Clock::Cpu, printGrowth);
    return 0;
}
