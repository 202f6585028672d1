#include "pricetable/windows/TraducoesQt.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace windows {

namespace {

const QString kQtBase = QStringLiteral("qtbase");

// Qt's catalogue of the locale's language for another country ("qtbase_pt_BR" for pt_PT), when
// the locale's own is not installed.
QString DoIdioma(const QLocale& locale, const QString& pasta) {
    const QString idioma = QLocale::languageToCode(locale.language());
    const QStringList ficheiros = QDir(pasta).entryList({kQtBase + u'_' + idioma + QStringLiteral("_*.qm")});
    return ficheiros.isEmpty() ? QString() : QDir(pasta).filePath(ficheiros.constFirst());
}

}  // namespace

TraducoesQt::TraducoesQt(const QLocale& locale) {
    const QString pasta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto base = std::make_unique<QTranslator>();
    if (base->load(locale, kQtBase, QStringLiteral("_"), pasta)) {
        Instala(std::move(base));
    } else if (const QString ficheiro = DoIdioma(locale, pasta);
               !ficheiro.isEmpty() && base->load(ficheiro)) {
        Instala(std::move(base));
    }
    // The older whole catalogue "qt" of some languages (pt_PT among them) speaks the country's own
    // words; installed last, it is asked first.
    auto completo = std::make_unique<QTranslator>();
    if (completo->load(locale, QStringLiteral("qt"), QStringLiteral("_"), pasta))
        Instala(std::move(completo));
}

TraducoesQt::~TraducoesQt() {
    for (const auto& tradutor : tradutores_) QCoreApplication::removeTranslator(tradutor.get());
}

void TraducoesQt::Instala(std::unique_ptr<QTranslator> tradutor) {
    QCoreApplication::installTranslator(tradutor.get());
    tradutores_.push_back(std::move(tradutor));
}

}  // namespace windows
