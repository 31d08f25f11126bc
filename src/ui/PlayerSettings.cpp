/*
 * Keeps the player's first-start flag and practice hint count in QSettings, either the platform's
 * store or a given INI file. The constructor calls a start the first when the settings file is
 * missing, then writes a key at once so that the next start finds the file.
 */
#include "ui/PlayerSettings.h"

#include <QFileInfo>

#include "ui/LogCategories.h"

namespace {
constexpr char kStarted[] = "started";
constexpr char kHintsRead[] = "practice/hintsRead";
}  // namespace

PlayerSettings::PlayerSettings(const QString& file)
    : settings_(file.isEmpty() ? std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                                             "Tollivar", "Tollivar")
                               : std::make_unique<QSettings>(file, QSettings::IniFormat)) {
  // Checked before anything is written here, since a new file appears only once a value is synced.
  firstStart_ = !QFileInfo::exists(settings_->fileName());
  if (firstStart_) {
    // The file now exists: the next start is not a first one.
    settings_->setValue(kStarted, true);
    settings_->sync();
    if (settings_->status() != QSettings::NoError)
      qCInfo(lcFiles) << "cannot write the settings file" << settings_->fileName();
  }
}

// A missing key, or a value that is not a number, reads as 0.
int PlayerSettings::PracticeHintsRead() const { return settings_->value(kHintsRead, 0).toInt(); }

void PlayerSettings::SetPracticeHintsRead(int count) {
  settings_->setValue(kHintsRead, count);
  // Synced at once, so each dismissal is on disk without waiting for the settings to be destroyed.
  settings_->sync();
}
