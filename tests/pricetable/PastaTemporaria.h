#pragma once
// A temporary folder that is also the program's folder for the length of a test.
#include <QFile>
#include <QTemporaryDir>

#include "pricetable/PastaPrograma.h"

class PastaTemporaria {
  public:
    PastaTemporaria() { DefinePastaPrograma(mPasta.path()); }
    ~PastaTemporaria() { DefinePastaPrograma({}); }
    PastaTemporaria(const PastaTemporaria&) = delete;
    PastaTemporaria& operator=(const PastaTemporaria&) = delete;

    QString Caminho() const { return mPasta.path(); }
    QString Caminho(const QString& relativo) const { return mPasta.filePath(relativo); }

    // Writes a file (its folders created), returns its path.
    QString Escreve(const QString& relativo, const QByteArray& conteudo) const;

  private:
    QTemporaryDir mPasta;
};
