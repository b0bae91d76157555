#include "platform/base/Files.h"

#include "platform/base/Error.h"
#include "platform/base/Text.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

Error failureOf(const QFileDevice& file)
{
    const QFileInfo info(file.fileName());
    const auto failure = [&](int number, const QString& reason) {
        return Error(number, reason + ": " + file.fileName());
    };

    if (!info.dir().exists())
        return failure(errorNumber::pathNotFound, "Path not found");
    if (file.error() == QFileDevice::ResourceError)
        return failure(errorNumber::diskFull, file.errorString());
    if (file.error() == QFileDevice::OpenError)
        return failure(errorNumber::permissionDenied, file.errorString());
    return failure(errorNumber::inputOutput, file.errorString());
}

/// QIODevice::read(maxSize) allocates all of maxSize first, whatever the file holds.
QByteArray beginningOf(QFile& file, qint64 maxSize)
{
    constexpr qint64 chunk = qint64(1) << 20;
    QByteArray content;
    qint64 filled = 0;
    content.resize(qsizetype(std::clamp(file.size(), qint64(0), maxSize)));
    for (;;) {
        if (filled == content.size()) {
            if (filled == maxSize)
                break;
            content.resize(qsizetype(std::min(maxSize, filled + chunk)));
        }
        const qint64 read = file.read(content.data() + filled, content.size() - filled);
        if (read <= 0)
            break;
        filled += read;
    }
    content.resize(qsizetype(filled));
    return content;
}

} // namespace

QByteArray readFile(const QString& path, qint64 maxSize)
{
    QFile file(path);
    if (!file.exists())
        throw Error(errorNumber::fileNotFound, "File not found: " + path);
    if (!file.open(QIODevice::ReadOnly))
        throw failureOf(file);
    QByteArray content = maxSize < 0 ? file.readAll() : beginningOf(file, maxSize);
    if (file.error() != QFileDevice::NoError)
        throw failureOf(file);
    return content;
}

void createFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw file.exists() ? Error(errorNumber::fileExists, "File already exists: " + path) : failureOf(file);
    if (file.write(content) != content.size() || !file.flush()) {
        const Error failure = failureOf(file);
        file.remove();
        throw Error(failure);
    }
}

void replaceFile(const QString& path, const std::function<void(QIODevice&)>& write)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw failureOf(file);
    write(file);
    // commit() overlooks a failure to write out the last of its buffer.
    if (file.error() != QFileDevice::NoError || !file.flush() || !file.commit())
        throw failureOf(file);
}

void replaceFile(const QString& path, const QByteArray& content)
{
    replaceFile(path, [&](QIODevice& file) { file.write(content); });
}

QString readTextFile(const QString& path)
{
    return decodeText(readFile(path));
}

void writeTextFile(const QString& path, const QString& text)
{
    replaceFile(path, text.toUtf8());
}
