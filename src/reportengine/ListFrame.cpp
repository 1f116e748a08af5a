#include "ListFrame.h"

namespace rb {

void fillListFrame(report::Layout& layout, const FrameLabels& labels, const FrameTexts& texts)
{
    if (!texts.title.isEmpty())
        layout.spokenTitle = texts.title + QStringLiteral(" list");
    const QString header = report::sectionName(report::Section::ReportHeader);
    auto set = [&](const char* label, const QString& text) {
        if (label)
            layout.setText(header, QString::fromLatin1(label), text);
    };
    set(labels.school, texts.school);
    set(labels.title, texts.title);
    set(labels.count, QString::number(texts.count) + QStringLiteral(" Record(s)"));
    set(labels.subtitle, texts.subtitle);
    layout.loadImage(header, QStringLiteral("Image3"), texts.logoPath);
}

} // namespace rb
