#pragma once

#include <VTLQtLib/vtlqtlib_export.h>

#include "VTLQKeyTable.h"
#include "VTLQStyles.h"

#include <QMap>
#include <QString>
#include <QVector>

namespace Json {
class Value;
}

namespace VTLQtLib {

// A definition of "style.json" that the style sheet passed over, and why.
struct VTLQTLIB_EXPORT VTLQIgnoredStyle {
    QString path; // JSON path of the definition in "style.json"
    QString name;
    QString reason;
};

// The image and font styles that "style.json" defines, by name.
class VTLQTLIB_EXPORT VTLQStyleSheet {
public:
    // Adds the definitions of the "style" value (an array or an object of definitions); those
    // it passes over go to `ignored`. A name defined before keeps its first definition.
    void load(const Json::Value& styles, QVector<VTLQIgnoredStyle>& ignored);
    void clear();

    // "empty" and "emptyRect" are found without a definition, as styles that draw nothing.
    bool findImageStyle(const QString& name, VTLQImageStyle& out) const;
    bool findFontStyle(const QString& name, VTLQFontStyle& out) const;

    // The keys of an image and of a font style definition, read into `style`.
    static VTLQKeyTable imageKeys(VTLQImageStyle& style);
    static VTLQKeyTable fontKeys(VTLQFontStyle& style);

    const QMap<QString, VTLQImageStyle>& imageStyles() const { return m_imageStyles; }
    const QMap<QString, VTLQFontStyle>& fontStyles() const { return m_fontStyles; }

private:
    void readDefinition(const Json::Value& definition, const QString& path, QVector<VTLQIgnoredStyle>& ignored);

    QMap<QString, VTLQImageStyle> m_imageStyles;
    QMap<QString, VTLQFontStyle> m_fontStyles;
};

} // namespace VTLQtLib
