#include "tests/support/Desktop.h"

#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "tests/support/Home.h"

#include <QDir>
#include <QJsonDocument>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const char* const mailReader = R"(
import email, email.policy, json, sys
arguments, text = open(sys.argv[1], 'rb').read().split(b'\n', 1)
message = email.message_from_bytes(text, policy=email.policy.default)
fields = {name: str(message.get(name, '')) for name in ('to', 'cc', 'subject')}
print(json.dumps(fields | {'recipients': arguments.decode().split(' -- ', 1)[1].split(), 'headerNames': message.keys(),
                           'body': message.get_content().removesuffix('\n')}))
)";

const char* const textDocumentReader = R"(
import json, re, sys, zipfile, xml.etree.ElementTree as ET
TEXT = '{urn:oasis:names:tc:opendocument:xmlns:text:1.0}'
package = zipfile.ZipFile(sys.argv[1])
assert package.testzip() is None
first = package.infolist()[0]
assert first.filename == 'mimetype' and first.compress_type == zipfile.ZIP_STORED and first.header_offset == 0
assert not first.extra and package.read('mimetype') == b'application/vnd.oasis.opendocument.text'
manifest = ET.fromstring(package.read('META-INF/manifest.xml'))
listed = {entry.get('{urn:oasis:names:tc:opendocument:xmlns:manifest:1.0}full-path') for entry in manifest}
assert listed == {'/', 'content.xml', 'styles.xml', 'meta.xml'}, listed
for part in ('styles.xml', 'meta.xml'):
    ET.fromstring(package.read(part))

def shown(paragraph):
    out, blank = [], True
    def characters(text):
        nonlocal blank
        for c in re.sub(r'[ \t\r\n]+', ' ', text or ''):
            if c != ' ' or not blank:
                out.append(c)
            blank = c == ' '
    def walk(element):
        nonlocal blank
        characters(element.text)
        for node in element:
            if node.tag == TEXT + 's':
                out.append(' ' * int(node.get(TEXT + 'c', '1')))
            elif node.tag == TEXT + 'tab':
                out.append('\t')
            elif node.tag == TEXT + 'line-break':
                out.append('\n')
            else:
                walk(node)
            blank = node.tag == TEXT + 'line-break'
            characters(node.tail)
    walk(paragraph)
    if blank and out and out[-1] == ' ':
        out.pop()
    return ''.join(out)

content = ET.fromstring(package.read('content.xml'))
print(json.dumps([shown(p) for p in content.iter(TEXT + 'p')]))
)";

QString mailFolder()
{
    return homePath(".sent");
}

} // namespace

RecordingProgram::RecordingProgram(const QString& name, const QString& ending) : mLog(homePath('.' + name + ".log"))
{
    writeTextFile(mLog, {});
    installProgram(name, QString(R"(printf '%s\n' "$*" >> ')") + mLog + "'\n" + ending);
}

QStringList RecordingProgram::calls() const
{
    return splitLines(readTextFile(mLog));
}

QStringList RecordingProgram::awaitCalls(int count) const
{
    EXPECT_TRUE(QTest::qWaitFor([&] { return calls().size() >= count; }, 20'000)) << "the program was not run";
    return calls();
}

RecordingSendmail::RecordingSendmail(const QString& ending)
{
    QDir().mkpath(mailFolder());
    installProgram("sendmail",
                   QString(R"({ printf '%s\n' "$*"; cat; } > ')") + mailFolder() + "'/$(date +%s%N)-$$\n" + ending);
}

QList<SentMail> RecordingSendmail::messages() const
{
    QList<SentMail> messages;
    for (const QFileInfo& file : QDir(mailFolder()).entryInfoList(QDir::Files, QDir::Name)) {
        const QString json = outputOf("/usr/bin/python3", {"-c", mailReader, file.filePath()});
        const QVariantMap fields = QJsonDocument::fromJson(json.toUtf8()).toVariant().toMap();
        messages.append({fields["recipients"].toStringList(), fields["headerNames"].toStringList(),
                         fields["to"].toString(), fields["cc"].toString(), fields["subject"].toString(),
                         fields["body"].toString()});
    }
    return messages;
}

QStringList paragraphsOfTextDocument(const QString& path)
{
    const QString json = outputOf("/usr/bin/python3", {"-c", textDocumentReader, path});
    return QJsonDocument::fromJson(json.toUtf8()).toVariant().toStringList();
}
