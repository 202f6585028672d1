#pragma once
// The configuration reader: four connection settings from a small text file of "DefinicaoN = value"
// lines (format in docs/configuration.md). A file that does not exist gives four empty settings.
#include <QString>
#include <array>

class LeitorConfiguracao {
  public:
    // Reads the file at once. A file that exists but cannot be read, or holds a line that is not a
    // setting, raises an error naming the file and the line.
    void Ficheiro(const QString& sFicheiro);
    QString Ficheiro() const { return mFicheiro; }

    void FicheiroAlternativo(const QString& sFicheiro) { mFicheiroAlternativo = sFicheiro; }
    QString FicheiroAlternativo() const { return mFicheiroAlternativo; }
    // 0: the next Le reads the fallback file; any other value: the file set by Ficheiro.
    void Opcao(int iOpcao) { mOpcao = iOpcao; }
    void Le();

    QString Definicao1() const { return mDefinicoes[0]; }
    QString Definicao2() const { return mDefinicoes[1]; }
    QString Definicao3() const { return mDefinicoes[2]; }
    QString Definicao4() const { return mDefinicoes[3]; }
    // The file that the settings in force came from.
    QString FicheiroLido() const { return mFicheiroLido; }

  private:
    void LeFicheiro(const QString& sFicheiro);

    QString mFicheiro;
    QString mFicheiroAlternativo;
    QString mFicheiroLido;
    int mOpcao = 1;
    std::array<QString, 4> mDefinicoes;
};
