// Package bytes through the package loader: entries, style sheet and every entry asked for
// as an image.
#include "VTLQFuzzSupport.h"

#include "VTLQResourceManager.h"

using namespace VTLQtLib;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    VTLQFuzz::startLibrary();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    VTLQResourceManager manager;
    manager.loadPackage(VTLQFuzz::scratchFile(data, size));
    for (const auto& entry : manager.files())
        manager.image(QString::fromStdString(entry.first));
    VTLQImageStyle imageStyle;
    VTLQFontStyle fontStyle;
    for (const QString& name : manager.styleSheet().imageStyles().keys())
        manager.styleSheet().findImageStyle(name, imageStyle);
    for (const QString& name : manager.styleSheet().fontStyles().keys())
        manager.styleSheet().findFontStyle(name, fontStyle);
    return 0;
}
