// loadPackage of a 2,000-entry, 50 MB package against the least work any loader must do:
// reading the file and zlib inflating its deflated entries straight into buffers allocated up
// front, stored entries read where they lie.
#include "VTLQBenchPackage.h"
#include "VTLQBenchRatio.h"
#include "VTLQResourceManager.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>

namespace {

using VTLQtLib::VTLQResourceManager;

// State shared by all three benchmarks and by the check in preparePackage: the package path, its
// bytes in memory, the reference inflater indexed over those bytes, and the total uncompressed
// size reported as bytes processed.
struct BenchPackage {
    QString path;
    QByteArray archive;
    std::unique_ptr<VTLQBench::ReferenceInflater> reference;
    std::int64_t uncompressedBytes = 0;
};

// Set by main only after preparePackage has confirmed that both sides produce the same bytes. The
// benchmarks dereference it without checking.
BenchPackage* package = nullptr;

// A file that cannot be opened yields an empty array, the same as an empty file.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void loadPackage(benchmark::State& state)
{
    for (auto _ : state) {
        // A fresh manager on each iteration, so no entry loaded in an earlier iteration can be
        // reused.
        auto manager = std::make_unique<VTLQResourceManager>();
        if (!manager->loadPackage(package->path)) {
            // Stops at the first failure, so a broken package shows an error row instead of a
            // time.
            state.SkipWithError("loadPackage returned false");
            break;
        }
        state.PauseTiming(); // freeing the entries is not part of loading them
        manager.reset();
        state.ResumeTiming();
    }
    // Throughput counts uncompressed bytes: for example, 10 iterations over 50 MB of entries
    // report 500 MB.
    state.SetBytesProcessed(state.iterations() * package->uncompressedBytes);
}

// Inflates the same in-memory archive on each iteration, so neither a file read nor the archive's
// allocation is timed.
void referenceInflate(benchmark::State& state)
{
    for (auto _ : state) {
        if (!package->reference->inflateAll(package->archive)) {
            state.SkipWithError("an entry did not inflate");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * package->uncompressedBytes);
}

// The same, with the file read into memory first as loadPackage does.
void referenceReadAndInflate(benchmark::State& state)
{
    for (auto _ : state) {
        // The read happens in the timed part so that this side, like loadPackage, includes the
        // file I/O.
        QByteArray archive = readFile(package->path);
        if (!package->reference->inflateAll(archive)) {
            state.SkipWithError("an entry did not inflate");
            break;
        }
        state.PauseTiming(); // freeing is not part of loading, as for loadPackage
        // Freeing the buffer while timing is paused keeps its release out of the time; otherwise
        // it would happen at the next assignment, inside the timed loop.
        archive = QByteArray();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * package->uncompressedBytes);
}

constexpr double kMinTime = 0.2;
BENCHMARK(loadPackage)->Unit(benchmark::kMillisecond)->MinTime(kMinTime);
BENCHMARK(referenceReadAndInflate)->Unit(benchmark::kMillisecond)->MinTime(kMinTime);
BENCHMARK(referenceInflate)->Unit(benchmark::kMillisecond)->MinTime(kMinTime);

// Both sides must produce the same bytes, or the comparison means nothing.
bool sameContents(const BenchPackage& bench, QString& problem)
{
    VTLQResourceManager manager;
    // A failure of either side gives the same message.
    if (!manager.loadPackage(bench.path) || !bench.reference->inflateAll(bench.archive)) {
        problem = QStringLiteral("the package did not load");
        return false;
    }
    const auto& entries = bench.reference->entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const char* bytes = nullptr;
        int length = 0;
        // The length is compared before memcmp, so memcmp never reads past the manager's data.
        if (!manager.fileData(QString::fromLatin1(entries[i].name), bytes, length) ||
            length != int(entries[i].uncompressedSize) ||
            std::memcmp(bytes, bench.reference->bytes(i), std::size_t(length)) != 0) {
            problem = QStringLiteral("entry %1 differs").arg(QString::fromLatin1(entries[i].name));
            return false;
        }
    }
    return true;
}

bool preparePackage(const QString& path, BenchPackage& bench)
{
    const VTLQBench::PackageShape shape;
    bench.path = path;
    if (!VTLQBench::writeBenchPackage(path, shape)) {
        std::fprintf(stderr, "cannot write the package %s\n", qPrintable(path));
        return false;
    }
    bench.archive = readFile(path);
    // The archive is indexed from the bytes read back from disk, the same bytes that loadPackage
    // reads.
    std::vector<VTLQBench::ArchiveEntry> entries = VTLQBench::indexArchive(bench.archive);
    for (const VTLQBench::ArchiveEntry& entry : entries)
        bench.uncompressedBytes += entry.uncompressedSize;
    std::printf("package: %zu entries, %.1f MB in the file, %.1f MB uncompressed\n", entries.size(),
                bench.archive.size() / 1e6, bench.uncompressedBytes / 1e6);
    // The entries are moved into the inflater, so the local vector must not be used after this;
    // the printf above runs before it.
    bench.reference = std::make_unique<VTLQBench::ReferenceInflater>(std::move(entries));
    QString problem;
    if (!sameContents(bench, problem)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(problem));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    VTLQBench::initialize(&argc, argv, 9);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    // The directory, and the package inside it, last until main returns, covering every benchmark
    // run.
    QTemporaryDir dir;
    BenchPackage bench;
    if (!dir.isValid() || !preparePackage(dir.filePath(QStringLiteral("Bench.data")), bench))
        return 1;
    package = &bench;
    // Each row divides the first benchmark's time by the second's. The first row measures against
    // reading plus inflating, the second against inflating alone.
    VTLQBench::runAndPrintRatios({
        {"loadpackage_zlib", "loadPackage / file read + zlib into preallocated buffers", "loadPackage",
         "referenceReadAndInflate", "at most 1.3"},
        {"", "loadPackage / zlib into preallocated buffers, file already in memory", "loadPackage", "referenceInflate",
         "none"},
    });
    return 0;
}
