#include "VTLQOutputFiles.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

#include <sys/stat.h>

namespace VTLQtTools {

bool isSameFile(const QString& a, const QString& b)
{
    struct stat first = {};
    struct stat second = {};
    return ::stat(QFile::encodeName(a).constData(), &first) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

QStringList filesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator entries(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (entries.hasNext())
        files << entries.next();
    return files;
}

QString overwriteProblem(const QStringList& outputs, const QStringList& inputs)
{
    for (const QString& output : outputs) {
        for (const QString& input : inputs) {
            if (isSameFile(output, input))
                return QStringLiteral("cannot write %1: it is the input %2; name an output that is not one of "
                                      "the files read")
                    .arg(output, input);
        }
    }
    return QString();
}

VTLQOutputFiles::VTLQOutputFiles() = default;

// QSaveFile's destructor removes a temporary file that was not committed.
VTLQOutputFiles::~VTLQOutputFiles() = default;

bool VTLQOutputFiles::addImage(const QString& path, const QImage& image)
{
    m_files.push_back(std::make_unique<QSaveFile>(path));
    QSaveFile& file = *m_files.back();
    // A file that cannot be renamed over (a folder that is not writable) is never written in place.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file, file.errorString());
    QImageWriter writer(&file, "png");
    if (!writer.write(image))
        return fail(file, writer.errorString());
    // A full disk shows here at the latest: what the encoder wrote went into the buffer.
    if (!file.flush())
        return fail(file, file.errorString());
    return true;
}

bool VTLQOutputFiles::commit()
{
    for (const std::unique_ptr<QSaveFile>& file : m_files) {
        if (!file->commit())
            return fail(*file, file->errorString());
    }
    return true;
}

bool VTLQOutputFiles::fail(const QSaveFile& file, const QString& reason)
{
    m_error = QStringLiteral("cannot write %1: %2").arg(file.fileName(), reason);
    return false;
}

} // namespace VTLQtTools
