#include "platform/database/Sql.h"

#include <QRegularExpression>

namespace {

struct Literal {
    QString operator()(std::monostate) const { return "NULL"; }
    QString operator()(qint64 number) const { return QString::number(number); }
    QString operator()(double number) const { return QString::number(number, 'g', 17); }
    QString operator()(Date date) const { return (*this)(date.toStored()); }
    QString operator()(const QByteArray& bytes) const { return "X'" + QString::fromLatin1(bytes.toHex()) + '\''; }

    QString operator()(QString text) const
    {
        // A NUL would end the statement.
        return '\'' + text.replace('\'', "''").replace(QChar::Null, "'||char(0)||'") + '\'';
    }
};

/// The text without its literals and brackets, in which an ORDER BY would not be the statement's own.
QString outerLevel(const QString& sql)
{
    QString outer;
    bool quoted = false;
    int depth = 0;
    for (const QChar character : sql) {
        if (character == '\'')
            quoted = !quoted;
        if (quoted)
            continue;
        depth += int(character == '(') - int(character == ')');
        if (depth == 0)
            outer += character;
    }
    return outer;
}

bool hasOrder(const QString& criteria)
{
    static const QRegularExpression orderBy(R"(\bORDER\s+BY\b)", QRegularExpression::CaseInsensitiveOption);
    return outerLevel(criteria).contains(orderBy);
}

} // namespace

QString sqlLiteral(const Value& value)
{
    return std::visit(Literal(), value.content());
}

QString sqlName(const QString& name)
{
    return '"' + QString(name).replace('"', "\"\"") + '"';
}

QString selectWhere(const QString& select, const QString& criteria, const QString& defaultOrder)
{
    QString sql = select;
    if (!criteria.isEmpty())
        sql += " WHERE " + criteria;
    if (!hasOrder(criteria))
        sql += " ORDER BY " + defaultOrder;
    return sql;
}
