// Fuzz target: any file as the configuration file, its settings then given to the connection
// builder. Bad settings are refused with an error that names the file or the setting.
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "pricetable/ConstrutorLigacao.h"
#include "pricetable/LeitorConfiguracao.h"
#include "pricetable/PastaPrograma.h"
#include "runtime/VbError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QTemporaryDir folder;
    static const bool programFolder = (DefinePastaPrograma(folder.path()), true);  // relative SQLite files
    (void)programFolder;
    const QString path = folder.filePath(QStringLiteral("QOR_100c.kro"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    try {
        LeitorConfiguracao leitor;
        leitor.Ficheiro(path);
        ConstrutorLigacao construtor;
        construtor.Definicao1(leitor.Definicao1());
        construtor.Definicao2(leitor.Definicao2());
        construtor.Definicao3(leitor.Definicao3());
        construtor.Definicao4(leitor.Definicao4());
        construtor.TextoLigacao();
    } catch (const vb::Error&) {
        // A file or settings that the reader or the builder refuse.
    }
    return 0;
}
