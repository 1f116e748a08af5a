#include "ListFrame.h"

#include <QCoreApplication>

namespace rb {

void fillListFrame(report::Layout& layout, const FrameLabels& labels, const FrameTexts& texts)
{
    if (!texts.title.isEmpty())
        //: What a printed list is called (a screen reader's name for it, its print job, the file name
        //: proposed for it); %1 is the list's title ("Duradev Details").
        layout.spokenTitle = QCoreApplication::translate("ListFrame", "%1 list").arg(texts.title);
    if (!texts.englishTitle.isEmpty())
        layout.recordedName = QStringLiteral("%1 list").arg(texts.englishTitle);
    const QString header = report::sectionName(report::Section::ReportHeader);
    auto set = [&](const char* label, const QString& text) {
        if (label)
            layout.setText(header, QString::fromLatin1(label), text);
    };
    set(labels.school, texts.school);
    set(labels.title, texts.title);
    //: The number of teachers or entries a printed list holds; %1 is the number.
    set(labels.count, QCoreApplication::translate("ListFrame", "%1 Record(s)").arg(texts.count));
    set(labels.subtitle, texts.subtitle);
    layout.loadImage(header, QStringLiteral("Image3"), texts.logoPath);
}

} // namespace rb
