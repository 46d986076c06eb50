// The program update against a local HTTPS server with a certificate of its own, which the
// downloader is told to trust. TestServer.crt and TestServer.key serve these tests alone: a
// self-signed certificate for localhost and 127.0.0.1, made with
//   openssl req -x509 -newkey rsa:2048 -nodes -days 36500 -subj /CN=localhost
//           -addext subjectAltName=DNS:localhost,IP:127.0.0.1
#include "fennet/ProgramUpdate.h"
#include "fennet/UpdateRequest.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Returns the file's bytes, or a marker no test file holds, so a missing file fails comparisons
// instead of matching empty contents.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The PEM certificate the server presents; the fixture also lists it as trusted for the
// downloader.
QSslCertificate serverCertificate()
{
    return QSslCertificate(readAll(QStringLiteral(HV_TEST_SOURCE_DIR "/TestServer.crt")), QSsl::Pem);
}

// Gives lowercase hex. The good-file test uppercases it and still succeeds, so the checksum
// comparison ignores case.
QString sha256(const QByteArray& data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

// Answers every GET with the file; a truncating server announces the whole length, sends half and
// hangs up.
class TlsFileServer : public QObject {
public:
    // Listens on a free localhost port chosen through port 0, using the test certificate and key.
    // Each accepted socket is parented to this object, so it is deleted along with it.
    TlsFileServer(QByteArray file, bool truncate = false)
        : file_(std::move(file)), truncate_(truncate)
    {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(serverCertificate());
        tls.setPrivateKey(QSslKey(readAll(QStringLiteral(HV_TEST_SOURCE_DIR "/TestServer.key")), QSsl::Rsa));
        server_.setSslConfiguration(tls);
        server_.listen(QHostAddress::LocalHost, 0);
        port_ = server_.serverPort();
        QObject::connect(&server_, &QTcpServer::pendingConnectionAvailable, this, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                s->setParent(this);
                QObject::connect(s, &QTcpSocket::readyRead, this, [this, s] { answer(s); });
            }
        });
    }

    QUrl url() const { return QUrl(QStringLiteral("https://127.0.0.1:%1/ErpFiles/Halvane_L").arg(port_)); }
    int requests() const { return requests_; }
    void stop() { server_.close(); }

private:
    // Bytes are gathered until the blank line that ends the request headers. Only then is one
    // request counted and answered.
    void answer(QTcpSocket* s)
    {
        buffer_ += s->readAll();
        if (!buffer_.contains("\r\n\r\n"))
            return;
        buffer_.clear();
        ++requests_;
        // Content-Length states the full size even when truncating, so the client can see the body
        // is short.
        s->write("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nConnection: close\r\nContent-Length: " +
                 QByteArray::number(file_.size()) + "\r\n\r\n");
        // Truncating sends the first half only: kNew's 200019 bytes give 100009.
        s->write(truncate_ ? file_.left(file_.size() / 2) : file_);
        // Hanging up after each answer matches the Connection: close header.
        s->disconnectFromHost();
    }

    QSslServer server_;
    QByteArray file_;
    bool truncate_;
    QByteArray buffer_;
    int requests_ = 0;
    quint16 port_ = 0;
};

const QByteArray kOld = "#!/bin/sh\necho old\n";
// A short script followed by 200000 filler bytes, so the body is large and its half is clearly
// incomplete.
const QByteArray kNew = QByteArray("#!/bin/sh\necho new\n") + QByteArray(200000, '#');

class ProgramUpdateTest : public ::testing::Test {
protected:
    // Writes the old program as an owner-executable script, trusts the test certificate, and caps
    // the transfer and exit waits at 5 s each.
    void SetUp() override
    {
        QFile f(program());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kOld);
        f.close();
        QFile::setPermissions(program(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        settings.trusted = {serverCertificate()};
        settings.transferTimeoutMs = 5000;
        settings.exitWaitMs = 5000;
    }
    QString program() const { return dir.filePath(QStringLiteral("Halvane")); }
    // Builds the four arguments the updater takes: address, checksum, program path and process id.
    fennet::UpdateRequest request(const QUrl& url, const QString& sum, qint64 pid = 0) const
    {
        return fennet::UpdateRequest::fromArguments({url.toString(), sum, program(), QString::number(pid)});
    }
    // What a failed run must leave: nothing replaced, a reason given, the old program intact and
    // runnable, and no other file in the folder, hidden ones included.
    void expectOldKept(const fennet::ProgramUpdate::Result& r)
    {
        EXPECT_FALSE(r.replaced);
        EXPECT_FALSE(r.failure.isEmpty()) << "a failure says why";
        EXPECT_TRUE(r.programWhole) << "the old program may start";
        EXPECT_EQ(readAll(program()), kOld);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Halvane")})
            << "no temporary file is left beside it";
    }

    QTemporaryDir dir;
    fennet::ProgramUpdate::Settings settings;
};

}  // namespace

TEST_F(ProgramUpdateTest, AGoodFileReplacesTheProgramOnceItHasEnded)
{
    TlsFileServer server(kNew);
    int polls = 0;
    // isRunning reports the process alive on polls 1 and 2 and ended on poll 3, so the swap must
    // keep polling until then.
    settings.isRunning = [&](qint64 pid) {
        EXPECT_EQ(pid, 4242);
        return ++polls < 3;
    };
    const auto r = fennet::ProgramUpdate::run(request(server.url(), sha256(kNew).toUpper(), 4242), dir.path(), settings);
    EXPECT_TRUE(r.replaced) << r.failure.toStdString();
    EXPECT_TRUE(r.failure.isEmpty());
    EXPECT_TRUE(r.programWhole);
    EXPECT_EQ(polls, 3) << "the swap waited for the running program to end";
    EXPECT_EQ(readAll(program()), kNew);
    EXPECT_TRUE(QFileInfo(program()).isExecutable());
    // keptName gives where the old program is kept, and with it the folder holds exactly two
    // files.
    EXPECT_EQ(readAll(fennet::ProgramUpdate::keptName(program())), kOld);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST_F(ProgramUpdateTest, EveryFailureKeepsTheOldProgram)
{
    TlsFileServer whole(kNew);
    TlsFileServer truncated(kNew, true);
    TlsFileServer gone(kNew);
    const QUrl goneUrl = gone.url();
    // Closing a server that was listening leaves an address where nothing answers.
    gone.stop();
    QUrl plain = whole.url();
    // The same server over plain http is refused before any request is sent.
    plain.setScheme(QStringLiteral("http"));
    const struct {
        const char* what;
        QUrl url;
        QString sum;
        int requests;  // that reached the server of the row
        const TlsFileServer* server;
        const char* reason;  // a word of the reason given
    } cases[] = {
        {"wrong checksum", whole.url(), sha256("another file"), 1, &whole, "검사값"},
        {"truncated download", truncated.url(), sha256(kNew), 1, &truncated, ""},
        {"server gone", goneUrl, sha256(kNew), 0, nullptr, "내려받지"},
        {"missing checksum", whole.url(), QString(), 0, &whole, "SHA-256"},
        {"a checksum that is no SHA-256", whole.url(), QStringLiteral("abc"), 0, &whole, "SHA-256"},
        {"plain HTTP", plain, sha256(kNew), 0, &whole, "HTTPS"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Requests are compared as a difference because the servers are shared across rows.
        const int before = c.server ? c.server->requests() : 0;
        const auto r = fennet::ProgramUpdate::run(request(c.url, c.sum), dir.path(), settings);
        expectOldKept(r);
        EXPECT_TRUE(r.failure.contains(QString::fromUtf8(c.reason))) << r.failure.toStdString();
        if (c.server) {
            EXPECT_EQ(c.server->requests() - before, c.requests);
        }
    }
}

TEST_F(ProgramUpdateTest, AProgramThatDoesNotEndKeepsTheOldOne)
{
    TlsFileServer server(kNew);
    // isRunning never turns false, so the wait gives up after 200 ms, and the reason names the
    // process id 77.
    settings.exitWaitMs = 200;
    settings.isRunning = [](qint64) { return true; };
    const auto r = fennet::ProgramUpdate::run(request(server.url(), sha256(kNew), 77), dir.path(), settings);
    expectOldKept(r);
    EXPECT_TRUE(r.failure.contains(QStringLiteral("77")));
}

// The program named through a link in the folder whose file lies elsewhere: that file is never
// replaced, whatever the download brings.
TEST_F(ProgramUpdateTest, ALinkLeadingOutOfTheFolderReplacesNothing)
{
    TlsFileServer server(kNew);
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath(QStringLiteral("Halvane"));
    {
        QFile f(outside);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kOld);
    }
    const QString link = dir.filePath(QStringLiteral("Halvane.EXE"));
    // A symlink inside the folder pointing at a file outside it.
    ASSERT_TRUE(QFile::link(outside, link));
    const auto r = fennet::ProgramUpdate::run(
        fennet::UpdateRequest::fromArguments({server.url().toString(), sha256(kNew), link}), dir.path(), settings);
    EXPECT_FALSE(r.replaced);
    EXPECT_FALSE(r.swapped);
    EXPECT_TRUE(r.failure.contains(link)) << r.failure.toStdString();
    EXPECT_EQ(readAll(outside), kOld);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    // No kept copy of the old program appears next to the outside file either.
    EXPECT_FALSE(QFileInfo::exists(fennet::ProgramUpdate::keptName(outside)));
}

TEST_F(ProgramUpdateTest, ARequestIsRefusedBeforeAnyDownload)
{
    // Only refusal() is called below, so nothing ever connects to this address.
    const QUrl url(QStringLiteral("https://127.0.0.1:1/Halvane_L"));
    const QString sum = sha256(kNew);
    QTemporaryDir elsewhere;
    const struct {
        const char* what;
        QStringList arguments;
        bool refused;
    } cases[] = {
        {"all four", {url.toString(), sum, program(), "12"}, false},
        {"no process id: nothing to wait for", {url.toString(), sum, program()}, false},
        {"no arguments (started by hand)", {}, true},
        {"a process id that is no number", {url.toString(), sum, program(), "x"}, true},
        {"a program in another folder", {url.toString(), sum, elsewhere.filePath("Halvane"), "12"}, true},
        {"a program file that is missing", {url.toString(), sum, dir.filePath("Nothing"), "12"}, true},
        {"an address without a host", {"https:///Halvane_L", sum, program(), "12"}, true},
        {"a link in the folder to a program elsewhere", {url.toString(), sum, dir.filePath("Link-out"), "12"}, true},
        {"a link in the folder to the program beside it", {url.toString(), sum, dir.filePath("Link-in"), "12"}, false},
    };
    // Link-out points outside dir and Link-in at the program inside it; the table expects only
    // Link-in to be accepted.
    ASSERT_TRUE(QFile::link(elsewhere.filePath("Halvane"), dir.filePath("Link-out")));
    ASSERT_TRUE(QFile::link(program(), dir.filePath("Link-in")));
    {
        QFile outside(elsewhere.filePath("Halvane"));
        ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
        // The outside target exists, so Link-out is refused for where it leads rather than for
        // pointing at nothing.
        outside.write("elsewhere");
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A nonempty refusal text means the request was refused.
        EXPECT_EQ(!fennet::UpdateRequest::fromArguments(c.arguments).refusal(dir.path()).isEmpty(), c.refused);
    }
}

TEST(ProgramUpdate, ASystemProcessRunsUntilItEnds)
{
    // processRunning is checked against a real child process: alive while sleep runs, not after
    // waitForFinished has collected it, and true for this test process itself.
    QProcess p;
    p.start(QStringLiteral("sleep"), {QStringLiteral("0.3")});
    ASSERT_TRUE(p.waitForStarted());
    const qint64 pid = p.processId();
    EXPECT_TRUE(fennet::ProgramUpdate::processRunning(pid));
    ASSERT_TRUE(p.waitForFinished());
    EXPECT_FALSE(fennet::ProgramUpdate::processRunning(pid));
    EXPECT_TRUE(fennet::ProgramUpdate::processRunning(QCoreApplication::applicationPid()));
}
