#pragma once

class QCoreApplication;

namespace orv {

// Qt's own texts in Korean: the buttons of message boxes and dialog boxes (예, 아니요, 취소,
// 확인), Qt's file dialog, the command line's help and its errors. The translation is compiled
// into the program, so every build carries it. Installs a translator on application, replacing
// the one an earlier call installed; false when the translation could not be loaded.
bool installQtTranslations(QCoreApplication& application);

} // namespace orv
