#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QImage;
class QSaveFile;

namespace VTLQtTools {

// True when both paths name one existing file: the same device and inode, so that another
// spelling of the path, a symbolic link and a hard link are all seen through.
bool isSameFile(const QString& a, const QString& b);
// Every file below `folder`, in its subfolders too.
QStringList filesBelow(const QString& folder);
// What is wrong when one of `outputs` is one of `inputs`: "cannot write OUT: it is the input
// INPUT", or an empty text when none is.
QString overwriteProblem(const QStringList& outputs, const QStringList& inputs);

// Files a tool writes together, each whole or not at all. Each is written to a temporary file
// beside its target (QSaveFile); commit() renames them over their targets only once every one
// of them has been written and flushed. Until then, and after any failure, every target stays
// as it was, and the temporary files go with this object.
class VTLQOutputFiles {
public:
    VTLQOutputFiles();
    ~VTLQOutputFiles();

    // Writes `image` as a PNG to the temporary file of `path`; false when that failed.
    bool addImage(const QString& path, const QImage& image);
    // Puts every file in its place; false when one could not be (the rest stay temporary).
    bool commit();
    // What failed, naming the file: "cannot write PATH: reason".
    QString error() const { return m_error; }

private:
    bool fail(const QSaveFile& file, const QString& reason);

    std::vector<std::unique_ptr<QSaveFile>> m_files;
    QString m_error;
};

} // namespace VTLQtTools
