// Building a 5,001-element window description with loadWindowDescription, against making the
// same controls with the same geometry directly in C++, and against QUiLoader reading an
// equivalent .ui file of plain Qt widgets. Tearing the trees down is timed on its own.
//
// "Build" leaves the window hidden. The loader shows every control as it reads it (the
// common attributes start with setVisible(true)), which polishes it and sizes it to its
// hint, work that the other two leave for the window's first show; "Show" therefore times
// building plus QWidget::show() of the window (no event loop runs, so nothing is painted).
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

#include <cstdio>
#include <functional>

namespace {

using VTLQBench::BenchNode;

const char kDescriptionName[] = "BenchLoader.json";

struct Inputs {
    BenchNode tree;
    QByteArray json;
    QByteArray ui;
    int widgets = 0;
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
    const std::pair<const char*, QByteArray> entries[] = {{"style.json", R"({"style": []})"},
                                                          {kDescriptionName, description}};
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

QWidget* buildWithLoader()
{
    auto* window = new VTLQtLib::VTLQWindow;
    VTLQtLib::loadWindowDescription(window, QString::fromLatin1(kDescriptionName));
    return window;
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
void countWidgets(benchmark::State& state)
{
    state.counters["per_widget"] = benchmark::Counter(
        double(inputs().widgets), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Deletes a built window as a program would, after its event loop has delivered what building
// posted: a widget that still has posted events makes its destructor search the whole queue.
void deliverPostedEvents()
{
    QCoreApplication::sendPostedEvents();
}

void timeBuilding(benchmark::State& state, const std::function<QWidget*()>& build)
{
    for (auto _ : state) {
        QWidget* window = build();
        state.PauseTiming();
        deliverPostedEvents();
        delete window;
        state.ResumeTiming();
    }
    countWidgets(state);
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
void timeShowing(benchmark::State& state, const std::function<QWidget*()>& build)
{
    timeBuilding(state, [&build] {
        QWidget* window = build();
        window->show();
        return window;
    });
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
    if (!sameGeometry("the loader", buildWithLoader()) || !sameGeometry("direct construction", buildDirectly()) ||
        !sameGeometry("QUiLoader", buildWithUiLoader()))
        return 1;
    std::printf("%d elements, description %d bytes, .ui %d bytes\n", data.widgets, int(data.json.size()),
                int(data.ui.size()));

    VTLQBench::runAndPrintRatios({
        {"loader_build_direct", "build: loader / direct", "BM_BuildLoader", "BM_BuildDirect", "none"},
        {"loader_buildshow_direct", "build and show: loader / direct", "BM_ShowLoader", "BM_ShowDirect",
         "median at most 1.5"},
        {"loader_buildshow_quiloader", "build and show: loader / QUiLoader", "BM_ShowLoader", "BM_ShowUiLoader",
         "at most 0.85"},
        {"", "build: loader / QUiLoader", "BM_BuildLoader", "BM_BuildUiLoader", "none"},
        {"", "build and show: parse, then direct / direct (the floor with Json::Reader)", "BM_ShowParseThenDirect",
         "BM_ShowDirect", "none"},
        {"", "build and show: loader / (parse, then direct)", "BM_ShowLoader", "BM_ShowParseThenDirect", "none"},
        {"", "JSON parse alone / direct build", "BM_ParseJsonOnly", "BM_BuildDirect", "none"},
        {"", "build from parsed JSON / direct", "BM_BuildParsed", "BM_BuildDirect", "none"},
        {"", "destroy: loaded / direct", "BM_DestroyLoaded", "BM_DestroyDirect", "about 1"},
        {"", "destroy: QUiLoader-built / direct", "BM_DestroyUiLoaded", "BM_DestroyDirect", "none"},
    });
    return 0;
}
