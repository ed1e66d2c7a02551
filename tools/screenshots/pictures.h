#pragma once

#include <QString>

class QApplication;
class QWidget;

// What every picture-taking program of tools/screenshots does alike.
namespace orv::pictures {

// The language of the pictures: ORVANDEL_LANG=en for English, Korean otherwise.
void useLanguageAsAsked(QApplication& app);
// Lets the windows lay themselves out and draw: events handled for about a third of a second.
void settle();
// Saves what window shows as folder/file (a PNG) and says so on the console; false when it
// could not be saved.
bool save(QWidget* window, const QString& folder, const QString& file);

} // namespace orv::pictures
