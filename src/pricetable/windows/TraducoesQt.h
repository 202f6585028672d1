#pragma once
// Qt's own texts (the file, print and preview dialogs, the standard buttons) in the user's
// language: Qt's translations for a locale, installed in the application while the object lives.
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <vector>

namespace windows {

class TraducoesQt {
  public:
    explicit TraducoesQt(const QLocale& locale);
    ~TraducoesQt();
    TraducoesQt(const TraducoesQt&) = delete;
    TraducoesQt& operator=(const TraducoesQt&) = delete;

    // False when Qt has no translation for the locale's language (English, or none installed).
    bool Carregadas() const { return !tradutores_.empty(); }

  private:
    void Instala(std::unique_ptr<QTranslator> tradutor);

    std::vector<std::unique_ptr<QTranslator>> tradutores_;
};

}  // namespace windows
