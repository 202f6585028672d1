#pragma once
// Sets the conversions' locale for one test and restores the previous one afterwards.
#include "runtime/Conversions.h"

class LocaleGuard {
  public:
    explicit LocaleGuard(const QLocale& locale) : previous_(vb::CurrentLocale()) {
        vb::SetCurrentLocale(locale);
    }
    ~LocaleGuard() { vb::SetCurrentLocale(previous_); }
    LocaleGuard(const LocaleGuard&) = delete;
    LocaleGuard& operator=(const LocaleGuard&) = delete;

    static QLocale English() { return QLocale(QLocale::English, QLocale::UnitedStates); }
    static QLocale Portuguese() { return QLocale(QLocale::Portuguese, QLocale::Portugal); }

  private:
    QLocale previous_;
};
