#include "store/StatementCache.h"

namespace jinlv {

QSqlQuery* StatementCache::find(const QString& sql) {
    const auto it = bySql_.constFind(sql);
    if (it == bySql_.constEnd()) return nullptr;
    order_.splice(order_.begin(), order_, it.value());
    return &order_.front().second;
}

QSqlQuery& StatementCache::insert(const QString& sql, const QSqlQuery& query) {
    while (!order_.empty() && static_cast<int>(order_.size()) >= capacity_) {
        bySql_.remove(order_.back().first);
        order_.back().second.finish();
        order_.pop_back();
    }
    order_.emplace_front(sql, query);
    bySql_.insert(sql, order_.begin());
    return order_.front().second;
}

void StatementCache::finishAll() {
    for (Entry& e : order_) e.second.finish();
}

void StatementCache::clear() {
    bySql_.clear();
    order_.clear();
}

}  // namespace jinlv
