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
    QString Ficheiro() const { return ficheiro_; }

    void FicheiroAlternativo(const QString& sFicheiro) { ficheiroAlternativo_ = sFicheiro; }
    QString FicheiroAlternativo() const { return ficheiroAlternativo_; }
    // 0: the next Le reads the fallback file; any other value: the file set by Ficheiro.
    void Opcao(int iOpcao) { opcao_ = iOpcao; }
    void Le();

    QString Definicao1() const { return definicoes_[0]; }
    QString Definicao2() const { return definicoes_[1]; }
    QString Definicao3() const { return definicoes_[2]; }
    QString Definicao4() const { return definicoes_[3]; }
    // The file that the settings in force came from.
    QString FicheiroLido() const { return ficheiroLido_; }

  private:
    void LeFicheiro(const QString& sFicheiro);

    QString ficheiro_;
    QString ficheiroAlternativo_;
    QString ficheiroLido_;
    int opcao_ = 1;
    std::array<QString, 4> definicoes_;
};
