#pragma once
// The developer log as a test sees it: the lines of the game's logging
// categories ("tollivar.*") written while a LogLines lives, with the rules
// it is given (as QT_LOGGING_RULES would give them).
#include <QByteArray>
#include <QLoggingCategory>
#include <QString>
#include <string>
#include <vector>

class LogLines {
 public:
  explicit LogLines(const QString& rules) {
    QLoggingCategory::setFilterRules(rules);
    lines_ = &lines;
    previous_ = qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& text) {
      if (context.category && QByteArray(context.category).startsWith("tollivar."))
        lines_->push_back(std::string(context.category) + ": " + text.toStdString());
    });
  }
  ~LogLines() {
    qInstallMessageHandler(previous_);
    QLoggingCategory::setFilterRules({});
    lines_ = nullptr;
  }
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;

  // Whether a line of `category` holds `text`.
  bool Has(const std::string& category, const std::string& text) const {
    for (const std::string& line : lines)
      if (line.starts_with(category + ": ") && line.find(text) != std::string::npos) return true;
    return false;
  }
  // Every line, one after another, for a failure's message.
  std::string Joined() const {
    std::string all;
    for (const std::string& l : lines) all += l + "\n";
    return all;
  }
  std::vector<std::string> lines;

 private:
  static inline std::vector<std::string>* lines_ = nullptr;
  QtMessageHandler previous_ = nullptr;
};
