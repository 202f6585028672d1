#include "ado/SessaoDados.h"

#include <atomic>

#include "ado/AdoError.h"
#include "ado/SelectSource.h"
#include "ado/SessaoDadosImpl.h"
#include "ado/ShapedRead.h"
#include "ado/SqlRowWriter.h"

namespace ado {

namespace {

QString NewConnectionName() {
    static std::atomic<int> counter{0};
    return QStringLiteral("velmora-sessao-%1").arg(++counter);
}

QString Source(const char* operation) { return QStringLiteral("SessaoDados::") + QLatin1String(operation); }

}  // namespace

SessaoDados::SessaoDados() : impl_(std::make_shared<SessaoDadosImpl>(NewConnectionName())) {}

SessaoDados::~SessaoDados() = default;

bool SessaoDados::Abre(const ConnectionSettings& settings) {
    impl_->Open(settings);
    return true;
}

void SessaoDados::Fecha() { impl_->Close(); }
bool SessaoDados::Aberta() const { return impl_->IsOpen(); }
Backend SessaoDados::backend() const { return impl_->backend(); }
const SqlDialect& SessaoDados::Dialect() const { return impl_->Dialect(); }

bool SessaoDados::AbreRecordset(const QString& sql, RecordsetRef& rs, const Params& params) {
    rs = Recordset::OnStore(impl_->Read(sql, params, Source("AbreRecordset")));
    rs->Store()->sourceTable = SourceTable(sql);
    return true;
}

RecordsetRef SessaoDados::AbreRecordset(const QString& sql, const Params& params) {
    RecordsetRef rs;
    AbreRecordset(sql, rs, params);
    return rs;
}

bool SessaoDados::AbreRecordset(const QString&, const QString& sql, RecordsetRef& rs, int, int,
                                const Params& params) {
    return AbreRecordset(sql, rs, params);
}

bool SessaoDados::AbreRecordsetAlteracao(const QString& sql, RecordsetRef& rs, const Params& params) {
    const QString table = SourceTable(sql);
    if (table.isEmpty())
        vb::Raise(adErrInvalidArgument, AdoDescription(adErrInvalidArgument),
                  Source("AbreRecordsetAlteracao"));
    auto store = impl_->Read(sql, params, Source("AbreRecordsetAlteracao"));
    store->sourceTable = table;
    store->writer = std::make_shared<SqlRowWriter>(impl_, table);
    store->writeEachUpdate = true;
    rs = Recordset::OnStore(std::move(store));
    return true;
}

bool SessaoDados::AbreRecordsetHierarquico(const QString& sql, const Params& params,
                                           const std::vector<ShapeChild>& children, RecordsetRef& rs) {
    rs = Recordset::OnStore(ReadShaped(*impl_, sql, params, children));
    return true;
}

bool SessaoDados::Executa(const QString& sql, const Params& params) {
    impl_->Run(sql, params, Source("Executa")).finish();
    return true;
}

bool SessaoDados::GravaRecordset(RecordsetRef& rs) {
    const QString source = Source("GravaRecordset");
    if (!rs) RaiseAdo(adErrInvalidArgument, source);
    RowStore& store = *rs->Store();
    if (store.sourceTable.isEmpty()) RaiseAdo(adErrInvalidArgument, source);
    SqlRowWriter writer(impl_, store.sourceTable);
    const bool own = !impl_->InTransaction();
    if (own) impl_->Begin(source);
    try {
        for (int row = 0; row < store.RowCount(); ++row)
            if (store.RowAt(row).status != RowStatus::Unchanged) writer.WriteRow(store, row);
        if (own) impl_->Commit(source);
    } catch (...) {
        if (own) impl_->Rollback(source);
        throw;
    }
    for (int row = 0; row < store.RowCount(); ++row) store.AcceptChanges(row);
    return true;
}

bool SessaoDados::IniciaTransacao() {
    impl_->Begin(Source("IniciaTransacao"));
    return true;
}

bool SessaoDados::ConfirmaTransacao() {
    impl_->Commit(Source("ConfirmaTransacao"));
    return true;
}

bool SessaoDados::AnulaTransacao() {
    impl_->Rollback(Source("AnulaTransacao"));
    return true;
}

void SessaoDados::IniciaLeitura() { impl_->BeginReads(); }
void SessaoDados::TerminaLeitura() { impl_->EndReads(); }

bool SessaoDados::LigacaoGet(QString& connectionName) const {
    connectionName = impl_->ConnectionName();
    return true;
}

QSqlDatabase SessaoDados::Ligacao() const { return impl_->Database(); }

}  // namespace ado
