/*
 * Wraps the SQLite C API in an owning connection and a prepared statement, and adds recovery for
 * store files that cannot be used. OpenHealing joins the pieces: it opens the file, checks its
 * health and column layout, and on damage renames it through MoveAside and opens a fresh one at
 * the same path. Failures travel as error text: a statement keeps the first error it meets and
 * then refuses to step, so callers can bind several values and look at the outcome once.
 */
#include "engine/store/StoreDatabase.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

StoreDatabase::~StoreDatabase() { Close(); }

namespace {
// The low byte of an extended result code is the primary code: SQLITE_CORRUPT_VTAB is 267, and 267
// & 0xff is 11, SQLITE_CORRUPT.
bool IsDamage(int rc) { return (rc & 0xff) == SQLITE_NOTADB || (rc & 0xff) == SQLITE_CORRUPT; }
}  // namespace

bool StoreDatabase::Open(const std::string& path, const char* schema, std::string& error) {
  Close();
  damaged_ = false;
  sqlite3* db = nullptr;
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
  int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
  if (rc != SQLITE_OK) {
    error = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    damaged_ = IsDamage(rc);
    sqlite3_close(db);
    return false;
  }
  sqlite3_busy_timeout(db, 2000);
  // A rollback journal keeps the store a single file at rest; FULL syncs it on every commit.
  const std::string setup = std::string(
                                "PRAGMA journal_mode=DELETE;"
                                "PRAGMA synchronous=FULL;") +
                            schema;
  char* message = nullptr;
  // Opening alone reads little or nothing of the file, so one that is no database usually shows
  // itself here. db_ is set only after this succeeds, so a failed Open leaves the object closed.
  rc = sqlite3_exec(db, setup.c_str(), nullptr, nullptr, &message);
  if (rc != SQLITE_OK) {
    error = message != nullptr ? message : sqlite3_errstr(rc);
    damaged_ = IsDamage(rc);
    sqlite3_free(message);
    sqlite3_close(db);
    return false;
  }
  db_ = db;
  return true;
}

void StoreDatabase::Close() {
  if (db_ != nullptr) {
    sqlite3_close_v2(db_);
    db_ = nullptr;
  }
}

bool StoreDatabase::Check(const char* table, std::initializer_list<const char*> columns, std::string& error) const {
  if (db_ == nullptr) {
    error = "the store is not open";
    return false;
  }
  {
    // The check stops at the first problem and gives a healthy file the single row "ok".
    StoreStatement check(*this, "PRAGMA quick_check(1)");
    if (!check.NextRow()) {
      error = check.Error().empty() ? "the quick check gives no answer" : check.Error();
      return false;
    }
    const std::string verdict = check.ColumnText(0);
    if (verdict != "ok") {
      error = "the quick check reports: " + verdict;
      return false;
    }
  }
  StoreStatement info(*this, "SELECT name FROM pragma_table_info(?1)");
  info.BindText(1, table);
  // Rows and expected names are walked side by side. An extra or renamed column fails inside the
  // loop; a missing one, or a missing table with no rows at all, leaves expected short of the end.
  // The error is tested before that, since a failed step also ends the loop early.
  auto expected = columns.begin();
  while (info.NextRow()) {
    if (expected == columns.end() || info.ColumnText(0) != *expected) {
      error = std::string("the table ") + table + " has columns of another shape";
      return false;
    }
    ++expected;
  }
  if (!info.Error().empty()) {
    error = info.Error();
    return false;
  }
  if (expected != columns.end()) {
    error = std::string("the table ") + table + " has columns of another shape";
    return false;
  }
  return true;
}

namespace {

std::string TimeStamp() {
  using namespace std::chrono;
  const auto now = floor<seconds>(system_clock::now());
  // Taking off the whole days leaves the time of day in UTC: 3725 seconds past midnight become
  // 010205.
  const auto day = floor<days>(now);
  const year_month_day date{day};
  const hh_mm_ss time{now - day};
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02u%02u-%02d%02d%02d", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                static_cast<int>(time.seconds().count()));
  return text;
}

}  // namespace

std::filesystem::path MoveAside(const std::filesystem::path& file, std::string& error) {
  namespace fs = std::filesystem;
  const std::string stem = file.string() + ".damaged-" + TimeStamp();
  fs::path target = stem;
  std::error_code ec;
  // A rename can replace an existing file, so a free name is sought first; "-2" is tried when the
  // bare stamp is taken. The journal's name must be free as well, since the two files move as a
  // pair.
  for (int n = 2; fs::exists(fs::symlink_status(target, ec)) || fs::exists(fs::path(target.string() + "-journal"), ec);
       ++n)
    target = stem + "-" + std::to_string(n);
  fs::rename(file, target, ec);
  if (ec) {
    error = "cannot move " + file.string() + " aside: " + ec.message();
    return {};
  }
  // A journal left beside a damaged file belongs to it, never to the fresh one.
  const fs::path journal = file.string() + "-journal";
  if (fs::exists(fs::symlink_status(journal, ec))) fs::rename(journal, target.string() + "-journal", ec);
  return target;
}

HealedOpen OpenHealing(StoreDatabase& db, const std::filesystem::path& path, const char* schema, const char* table,
                       std::initializer_list<const char*> columns, std::string_view owner, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const auto status = fs::status(path, ec);
  std::string why;
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    why = "something other than a file is in its place";
  } else if (!db.Open(path.string(), schema, error)) {
    if (!db.LastOpenFoundDamage()) return HealedOpen::Failed;
    why = error;
  } else if (!db.Check(table, columns, why)) {
    // The connection must be closed before the rename, or it would go on holding the moved file.
    db.Close();
  } else {
    return HealedOpen::Opened;
  }
  const fs::path aside = MoveAside(path, error);
  if (aside.empty()) {
    error = path.string() + " cannot be used (" + why + ") and " + error;
    return HealedOpen::Failed;
  }
  Log::Write(std::string(owner) + ": " + path.string() + " cannot be used (" + why + "); moved aside to " +
             aside.string() + " and a fresh store is made");
  // error may still hold the text of the first failed Open when this succeeds, so callers must go
  // by the returned value.
  if (!db.Open(path.string(), schema, error)) return HealedOpen::Failed;
  return HealedOpen::MovedAside;
}

StoreStatement::StoreStatement(const StoreDatabase& db, const char* sql) : db_(db.Handle()) {
  if (db_ == nullptr) {
    error_ = "the store is not open";
    return;
  }
  if (sqlite3_prepare_v2(db_, sql, -1, &statement_, nullptr) != SQLITE_OK) Fail();
}

StoreStatement::~StoreStatement() { sqlite3_finalize(statement_); }

void StoreStatement::Fail() {
  if (error_.empty()) error_ = db_ != nullptr ? sqlite3_errmsg(db_) : "the store is not open";
}

void StoreStatement::BindText(int index, std::string_view text) {
  if (statement_ == nullptr) return;
  // SQLITE_TRANSIENT makes SQLite copy the text, so a temporary such as the result of Seal may end
  // right after the call.
  if (sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) !=
      SQLITE_OK)
    Fail();
}

void StoreStatement::BindInt(int index, std::int64_t value) {
  if (statement_ == nullptr) return;
  if (sqlite3_bind_int64(statement_, index, value) != SQLITE_OK) Fail();
}

void StoreStatement::BindDouble(int index, double value) {
  if (statement_ == nullptr) return;
  if (sqlite3_bind_double(statement_, index, value) != SQLITE_OK) Fail();
}

void StoreStatement::BindNull(int index) {
  if (statement_ == nullptr) return;
  if (sqlite3_bind_null(statement_, index) != SQLITE_OK) Fail();
}

bool StoreStatement::NextRow() {
  // A failed bind stops the statement here, before it runs with a wrong parameter. After false,
  // Error() tells the end of the rows from a failure.
  if (statement_ == nullptr || !error_.empty()) return false;
  const int rc = sqlite3_step(statement_);
  if (rc == SQLITE_ROW) return true;
  if (rc != SQLITE_DONE) Fail();
  return false;
}

bool StoreStatement::Run() {
  while (NextRow()) {
  }
  return error_.empty();
}

// Ask for the type before reading the column: a read may convert the value, and the type is then
// no longer defined.
bool StoreStatement::IsInteger(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_INTEGER; }

bool StoreStatement::IsFloat(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_FLOAT; }

bool StoreStatement::IsText(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_TEXT; }

std::int64_t StoreStatement::ColumnInt(int column) const { return sqlite3_column_int64(statement_, column); }

double StoreStatement::ColumnDouble(int column) const { return sqlite3_column_double(statement_, column); }

std::string StoreStatement::ColumnText(int column) const {
  // Text first, size second: sqlite3_column_text may convert the value, and the byte count then
  // fits the converted text. The explicit size keeps embedded zero bytes.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  const int size = sqlite3_column_bytes(statement_, column);
  return text != nullptr ? std::string(text, static_cast<size_t>(size)) : std::string();
}

}  // namespace engine
