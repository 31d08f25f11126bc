/*
 * Defines the game's logging categories at warning level and routes the developer log into them.
 * The sink's first function lets a caller skip building a line that the category would drop. Its
 * second function writes each line as an info message.
 */
#include "ui/LogCategories.h"

#include "core/DeveloperLog.h"

// Info lines, off by default: a fallback is not a fault of the game's.
Q_LOGGING_CATEGORY(lcPictures, "tollivar.pictures", QtWarningMsg)
Q_LOGGING_CATEGORY(lcSound, "tollivar.sound", QtWarningMsg)
Q_LOGGING_CATEGORY(lcFiles, "tollivar.files", QtWarningMsg)
Q_LOGGING_CATEGORY(lcPlatform, "tollivar.platform", QtWarningMsg)

namespace {
const QLoggingCategory& CategoryOf(LogTopic topic) {
  switch (topic) {
    case LogTopic::Pictures: return lcPictures();
    case LogTopic::Sound: return lcSound();
    case LogTopic::DataFiles: return lcFiles();
    case LogTopic::Platform: return lcPlatform();
  }
  // Reached only for a topic outside the enumerators; its lines go to the platform category.
  return lcPlatform();
}
}  // namespace

void ConnectDeveloperLog() {
  SetLogSink({[](LogTopic topic) { return CategoryOf(topic).isInfoEnabled(); },
              [](LogTopic topic, std::string_view line) {
                // noquote writes the text without surrounding quotes.
                qCInfo(CategoryOf(topic)).noquote()
                    << QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
              }});
}
