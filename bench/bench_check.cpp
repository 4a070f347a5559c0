// The skin checker on generated style sheets of 10,000 and 100,000 problems, against parsing
// the same text (a check cannot do less than read it). The two checks side by side show how
// the report grows: linear growth gives about 10, quadratic growth 100. The same for a window
// whose one container holds 400 or 4,000 labels stacked in a column, checked with --strict:
// every label lies in the x range of every other, the worst case for a search for overlaps.
#include "VTLQBenchRatio.h"
#include "VTLQCheckReport.h"
#include "VTLQJson.h"
#include "VTLQLibrary.h"
#include "VTLQResourceManager.h"
#include "VTLQSkinCheck.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

constexpr int kProblemsPerDefinition = 7; // unknown keys, each reported with a near name

struct Skin {
    std::unique_ptr<QTemporaryDir> folder;
    QByteArray styleSheet;
    int problems = 0;
};

Skin skins[2];

// A folder skin whose style sheet holds `problems` problems: definitions with unknown keys
// that are near the real ones.
Skin makeSkin(int problems)
{
    Skin skin;
    skin.folder = std::make_unique<QTemporaryDir>();
    QByteArray text = "{\"style\": [\n";
    const int definitions = problems / kProblemsPerDefinition;
    for (int i = 0; i < definitions; ++i) {
        text += QStringLiteral(R"(  {"type": 1, "name": "s%1", "clrr": "ff000000", "bclor": "ff000000", "rond": 2, )"
                               R"("bordr": 1, "imgg": "a.png", "margn": [1, 1, 1, 1], "fil": true}%2)")
                    .arg(i)
                    .arg(i + 1 < definitions ? ",\n" : "\n")
                    .toLatin1();
    }
    text += "]}\n";
    skin.styleSheet = text;
    skin.problems = definitions * kProblemsPerDefinition;
    QFile file(QDir(skin.folder->path()).filePath(QStringLiteral("style.json")));
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        skin.problems = -1;
    return skin;
}

// A window of one container holding `labels` labels of 100x2 stacked in a column.
QByteArray column(int labels)
{
    QByteArray text = "{\"w\": 200, \"h\": 8192, \"elements\": [{\"type\": \"qtcontainer\", \"x\": 0, \"y\": 0, "
                      "\"w\": 200, \"h\": 8192, \"child\": [\n";
    for (int i = 0; i < labels; ++i)
        text += QStringLiteral(R"(  {"type": "qtlabel", "name": "l%1", "x": 0, "y": %2, "w": 100, "h": 2}%3)")
                    .arg(i)
                    .arg(2 * i)
                    .arg(i + 1 < labels ? ",\n" : "\n")
                    .toLatin1();
    return text + "]}]}\n";
}

// The folder of `skin` with the window "Column.json" of `labels` labels beside its style sheet.
bool addColumn(const Skin& skin, int labels)
{
    QFile file(QDir(skin.folder->path()).filePath(QStringLiteral("Column.json")));
    const QByteArray text = column(labels);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

Skin windows[2];

int checkWindow(const Skin& skin)
{
    VTLQtLib::VTLQResourceManager::instance().unloadPackages();
    VTLQtTools::CheckReport report;
    report.setStrict(true);
    VTLQtTools::SkinCheck check(report);
    check.load({QString(), skin.folder->path()});
    check.checkDescription(QStringLiteral("Column.json"));
    return report.lines().size();
}

void checkWindow400(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(checkWindow(windows[0]));
}

void checkWindow4000(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(checkWindow(windows[1]));
}

int checkFolder(const Skin& skin)
{
    VTLQtLib::VTLQResourceManager::instance().unloadPackages();
    VTLQtTools::CheckReport report;
    VTLQtTools::SkinCheck check(report);
    check.load({QString(), skin.folder->path()});
    return report.lines().size();
}

void checkSkin(benchmark::State& state, const Skin& skin)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(checkFolder(skin));
}

void check10k(benchmark::State& state)
{
    checkSkin(state, skins[0]);
}

void check100k(benchmark::State& state)
{
    checkSkin(state, skins[1]);
}

void parse100k(benchmark::State& state)
{
    const QByteArray& text = skins[1].styleSheet;
    for (auto _ : state) {
        Json::Value root;
        benchmark::DoNotOptimize(VTLQtLib::parseJson(text.constData(), text.constData() + text.size(), root));
    }
}

BENCHMARK(check10k)->Unit(benchmark::kMillisecond);
BENCHMARK(check100k)->Unit(benchmark::kMillisecond);
BENCHMARK(parse100k)->Unit(benchmark::kMillisecond);
BENCHMARK(checkWindow400)->Unit(benchmark::kMillisecond);
BENCHMARK(checkWindow4000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    VTLQBench::initialize(&argc, argv, 7);
    QApplication application(argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    VTLQtLib::initializeLibrary();
    skins[0] = makeSkin(10000);
    skins[1] = makeSkin(100000);
    // Every problem must be reported, or the comparison means nothing.
    for (const Skin& skin : skins) {
        const int reported = checkFolder(skin);
        if (skin.problems < 0 || reported < skin.problems) {
            std::fprintf(stderr, "%d problems planted, %d reported\n", skin.problems, reported);
            return 1;
        }
    }
    windows[0] = makeSkin(kProblemsPerDefinition);
    windows[1] = makeSkin(kProblemsPerDefinition);
    if (!addColumn(windows[0], 400) || !addColumn(windows[1], 4000))
        return 1;
    const QString home = QDir::currentPath();
    VTLQBench::runAndPrintRatios({
        {"check_100k_parse", "check of 100,000 problems / parsing its style sheet", "check100k", "parse100k",
         "a small constant"},
        {"check_growth_10x", "check of 100,000 problems / of 10,000", "check100k", "check10k",
         "about 10 (linear); quadratic is 100"},
        {"check_window_growth_10x", "--strict check of a column of 4,000 labels / of 400", "checkWindow4000",
         "checkWindow400", "about 10 (linear); quadratic is 100"},
    });
    QDir::setCurrent(home);
    return 0;
}
