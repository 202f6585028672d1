#include "pricetable/ConstrutorLigacao.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include "pricetable/PastaPrograma.h"
#include "runtime/VbError.h"

namespace {
const QString kFonte = QStringLiteral("ConstrutorLigacao");
constexpr int32_t kErroRegra = 20001;

[[noreturn]] void Recusa(const QString& sTexto) { vb::Raise(kErroRegra, sTexto, kFonte); }

ado::Backend Motor(const QString& sNome) {
    if (sNome.trimmed().isEmpty())
        Recusa(QStringLiteral("Não há definições de ligação (o ficheiro não existe ou não as tem)."));
    if (const ado::BackendDescription* motor = ado::BackendNamed(sNome)) return motor->backend;
    Recusa(QStringLiteral("A base de dados \"%1\" não é conhecida: use SQLite, PostgreSQL ou SQLServer.")
               .arg(sNome));
}

// "user=velmora;password_file=/home/velmora/.senha;driver=FreeTDS"
QHash<QString, QString> Opcoes(const QString& sTexto) {
    QHash<QString, QString> opcoes;
    for (const QString& parte : sTexto.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype igual = parte.indexOf(QLatin1Char('='));
        const QString chave = parte.left(igual).trimmed().toLower();
        if (chave == QLatin1String("password") || chave == QLatin1String("pwd"))
            Recusa(
                QStringLiteral("A senha não pode estar escrita na configuração: use a variável de ambiente "
                               "VELMORA_DB_PASSWORD ou a opção password_file."));
        if (igual < 0 || (chave != QLatin1String("user") && chave != QLatin1String("password_file") &&
                          chave != QLatin1String("driver")))
            Recusa(QStringLiteral(
                       "A opção \"%1\" da ligação não é conhecida (opções: user, password_file, driver).")
                       .arg(parte.trimmed()));
        opcoes.insert(chave, parte.mid(igual + 1).trimmed());
    }
    return opcoes;
}

QString SenhaDoFicheiro(const QString& sFicheiro) {
    const QFileInfo info(sFicheiro);
    if (!info.isFile()) Recusa(QStringLiteral("O ficheiro de senha %1 não existe.").arg(sFicheiro));
    const auto outros = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                        QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    if ((info.permissions() & outros) || info.ownerId() != ::getuid())
        Recusa(QStringLiteral("O ficheiro de senha %1 tem de pertencer ao utilizador e só ele o pode ler "
                              "(chmod 600).")
                   .arg(sFicheiro));
    QFile file(sFicheiro);
    if (!file.open(QIODevice::ReadOnly))
        Recusa(QStringLiteral("O ficheiro de senha %1 não pode ser lido: %2")
                   .arg(sFicheiro, file.errorString()));
    return QString::fromUtf8(file.readLine()).remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
}
}  // namespace

ado::ConnectionSettings ConstrutorLigacao::SemSenha() const {
    ado::ConnectionSettings ligacao;
    ligacao.backend = Motor(definicoes_[0]);
    const QHash<QString, QString> opcoes = Opcoes(definicoes_[3]);
    if (ligacao.backend == ado::Backend::Sqlite) {
        const QString ficheiro = definicoes_[2];
        ligacao.database =
            QDir::isRelativePath(ficheiro) ? JuntaCaminho(PastaPrograma(), ficheiro) : ficheiro;
        // The driver would create a missing file and fail later on its first query.
        if (ficheiro != QLatin1String(":memory:") && !QFileInfo(ligacao.database).isFile())
            Recusa(QStringLiteral("O ficheiro da base de dados %1 não existe.").arg(ligacao.database));
        return ligacao;
    }
    const qsizetype doisPontos = definicoes_[1].lastIndexOf(QLatin1Char(':'));
    ligacao.host = doisPontos < 0 ? definicoes_[1] : definicoes_[1].left(doisPontos);
    if (doisPontos >= 0) {
        bool ok = false;
        ligacao.port = definicoes_[1].mid(doisPontos + 1).toInt(&ok);
        if (!ok) Recusa(QStringLiteral("A porta do servidor \"%1\" não é um número.").arg(definicoes_[1]));
    }
    ligacao.database = definicoes_[2];
    ligacao.user = opcoes.value(QStringLiteral("user"));
    if (opcoes.contains(QStringLiteral("driver")))
        ligacao.odbcDriver = opcoes.value(QStringLiteral("driver"));
    return ligacao;
}

QString ConstrutorLigacao::TextoLigacao() const { return SemSenha().Describe(); }

ado::ConnectionSettings ConstrutorLigacao::Ligacao() const {
    ado::ConnectionSettings ligacao = SemSenha();
    if (ligacao.backend == ado::Backend::Sqlite) return ligacao;
    if (qEnvironmentVariableIsSet("VELMORA_DB_PASSWORD")) {
        ligacao.password = qEnvironmentVariable("VELMORA_DB_PASSWORD");
        return ligacao;
    }
    const QString ficheiro = Opcoes(definicoes_[3]).value(QStringLiteral("password_file"));
    if (!ficheiro.isEmpty()) ligacao.password = SenhaDoFicheiro(ficheiro);
    return ligacao;
}
