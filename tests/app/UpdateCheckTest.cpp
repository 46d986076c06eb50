// The start-up's update check against a local HTTP server.
#include "platform/ui/MessageService.h"
#include "platform/Settings.h"
#include "app/UpdateCheck.h"
#include "support/TestCompany.h"

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Answers every GET with one fixed response; a silent server accepts and never answers.
class TinyHttpServer : public QObject {
public:
    // Port 0 lets the system choose a free port, and url() reads back the port it chose.
    TinyHttpServer(QByteArray body, int status = 200, bool silent = false)
        : body_(std::move(body)), status_(status), silent_(silent)
    {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                // Parenting each socket to the server deletes it with the server at the end of a
                // test's scope.
                s->setParent(this);
                QObject::connect(s, &QTcpSocket::readyRead, this, [this, s] { answer(s); });
            }
        });
    }

    QString url() const { return QStringLiteral("http://127.0.0.1:%1/verL").arg(server_.serverPort()); }
    int requests() const { return requests_; }

private:
    // Request bytes are gathered until the blank line that ends the headers. Only then is the
    // request counted and, unless silent, answered. A silent server leaves the client waiting
    // until its timeout.
    void answer(QTcpSocket* s)
    {
        buffer_ += s->readAll();
        if (!buffer_.contains("\r\n\r\n"))
            return;
        buffer_.clear();
        ++requests_;
        if (silent_)
            return;
        // Only status 200 gets the reason "OK"; any other status is sent as "Not Found".
        const QByteArray reason = status_ == 200 ? "OK" : "Not Found";
        s->write("HTTP/1.1 " + QByteArray::number(status_) + " " + reason +
                 "\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: " +
                 QByteArray::number(body_.size()) + "\r\n\r\n" + body_);
        // After the whole body is written, the server closes the connection, matching the
        // "Connection: close" header.
        s->disconnectFromHost();
    }

    QTcpServer server_;
    QByteArray body_;
    int status_;
    bool silent_;
    QByteArray buffer_;
    int requests_ = 0;
};

class UpdateCheckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureTestApplication();
        // Each test gets its own settings file in a temporary directory, so no update address or
        // switch is stored unless a test puts one.
        hv::Settings::useFile(dir.filePath(QStringLiteral("settings.ini")));
        hv::MessageService::clearShown();
        // Yes/No questions get the answer a test sets; every other message gets Ok.
        hv::MessageService::setResponder([this](const hv::MessageRecord& m) {
            return m.buttons == hv::MsgButtons::YesNo ? answer : hv::MsgAnswer::Ok;
        });
        // The starter only records the program and arguments and reports startSucceeds, so no
        // process is really started.
        UpdateCheck::setProcessStarter([this](const QString& program, const QStringList& args) {
            started.emplace_back(program, args);
            return startSucceeds;
        });
    }
    void TearDown() override
    {
        UpdateCheck::resetProcessStarter();
        hv::MessageService::setResponder(hv::answerDefault);
        hv::Settings::useFile(QString());
    }

    // Stores the server's address under UPDATE/URL, then runs the check as program version 1.2.0.
    UpdateOutcome check(const TinyHttpServer& server, int timeoutMs = 3000)
    {
        hv::Settings::put(QStringLiteral("UPDATE"), QStringLiteral("URL"), server.url());
        return UpdateCheck::run(QStringLiteral("1.2.0"), timeoutMs);
    }

    QTemporaryDir dir;
    hv::MsgAnswer answer = hv::MsgAnswer::Yes;
    bool startSucceeds = true;
    std::vector<std::pair<QString, QStringList>> started;
};

const QByteArray kSha = "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08";
// The newest row, ver_id 7 with 1.3.0, sits in the middle, so the version offered depends on
// ver_id, not on position. Its checksum is upper-case, yet the downloader is expected to get the
// lower-case form.
const QByteArray kNewer = R"([{"ver_id": 3, "version": "1.1.0"},
                              {"ver_id": 7, "version": "1.3.0", "download": "https://example.invalid/Halvane",
                               "sha256": ")" + kSha.toUpper() + R"("},
                              {"ver_id": 5, "version": "1.0.0"}])";

}  // namespace

TEST_F(UpdateCheckTest, NoAddressGoesOnSilently)
{
    // With no address stored, the check goes on without a request, a message or a started process.
    EXPECT_EQ(UpdateCheck::run(QStringLiteral("1.2.0")), UpdateOutcome::Continue);
    EXPECT_TRUE(hv::MessageService::shown().empty());
    EXPECT_TRUE(started.empty());
}

TEST_F(UpdateCheckTest, SwitchedOffMeansNoRequest)
{
    TinyHttpServer server(kNewer);
    // UPDATE/CHK set to "Y" skips the request entirely, so the server counts none.
    hv::Settings::put(QStringLiteral("UPDATE"), QStringLiteral("CHK"), QStringLiteral("Y"));
    EXPECT_EQ(check(server), UpdateOutcome::Continue);
    EXPECT_EQ(server.requests(), 0);
    EXPECT_TRUE(hv::MessageService::shown().empty());
}

TEST_F(UpdateCheckTest, NoUsableAnswerGoesOnSilently)
{
    struct Case {
        const char* what;
        QByteArray body;
        int status;
        bool silent;
    };
    const Case cases[] = {
        {"no answer within the timeout", kNewer, 200, true},
        {"not found", kNewer, 404, false},
        {"not a version table", "<html>hello</html>", 200, false},
        {"an empty table", "[]", 200, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TinyHttpServer server(c.body, c.status, c.silent);
        // The 300 ms timeout lets the silent case end quickly. Each case still makes exactly one
        // request.
        EXPECT_EQ(check(server, 300), UpdateOutcome::Continue);
        EXPECT_EQ(server.requests(), 1);
        EXPECT_TRUE(hv::MessageService::shown().empty());
        EXPECT_TRUE(started.empty());
    }
}

TEST_F(UpdateCheckTest, SameOrOlderVersionAsksNothing)
{
    for (const char* version : {"1.2.0", "1.1.9"}) {
        // A single object rather than an array is accepted as the version table.
        TinyHttpServer server(QByteArray(R"({"ver_id": 9, "version": ")") + version + "\"}");
        EXPECT_EQ(check(server), UpdateOutcome::Continue) << version;
        EXPECT_TRUE(hv::MessageService::shown().empty()) << version;
    }
}

TEST_F(UpdateCheckTest, NewerVersionAsksAndAcceptStartsTheDownloader)
{
    TinyHttpServer server(kNewer);
    // Quit comes back only when the user accepts and the downloader starts.
    EXPECT_EQ(check(server), UpdateOutcome::Quit);
    ASSERT_EQ(hv::MessageService::shown().size(), 1u);
    const hv::MessageRecord& q = hv::MessageService::shown().front();
    EXPECT_EQ(q.title, UpdateCheck::kQuestionTitle);
    EXPECT_EQ(q.buttons, hv::MsgButtons::YesNo);
    EXPECT_TRUE(q.text.contains(QStringLiteral("1.3.0")));  // the row with the highest ver_id
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].first, UpdateCheck::downloaderPath());
    EXPECT_TRUE(started[0].first.contains(QStringLiteral("Fennet")));
    // The download and its checksum, this very program file and this process, whose end it waits for.
    EXPECT_EQ(started[0].second, (QStringList{QStringLiteral("https://example.invalid/Halvane"), QString::fromLatin1(kSha),
                                              QCoreApplication::applicationFilePath(),
                                              QString::number(QCoreApplication::applicationPid())}));
}

TEST_F(UpdateCheckTest, ANewerRowWithoutAVerifiableDownloadOffersNothing)
{
    const struct {
        const char* what;
        QByteArray fields;
    } cases[] = {
        {"a row of the older form", ""},
        {"no checksum", R"(, "download": "https://example.invalid/Halvane")"},
        {"a checksum too short", R"(, "download": "https://example.invalid/Halvane", "sha256": "9f86d0")"},
        {"a plain HTTP download", R"(, "download": "http://example.invalid/Halvane", "sha256": ")" + kSha + "\""},
        {"no download address", R"(, "sha256": ")" + kSha + "\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        hv::MessageService::clearShown();
        // Version 2.0.0 is newer than 1.2.0, but without a usable HTTPS download and full checksum
        // the row only shows its notice.
        TinyHttpServer server(R"({"ver_id": 9, "version": "2.0.0", "notice": "점검 안내")" + c.fields + "}");
        EXPECT_EQ(check(server), UpdateOutcome::Continue);
        ASSERT_EQ(hv::MessageService::shown().size(), 1u) << "the notice only, no question";
        EXPECT_EQ(hv::MessageService::shown().front().title, UpdateCheck::kNoticeTitle);
        EXPECT_TRUE(started.empty());
    }
}

TEST_F(UpdateCheckTest, DeclineOrAFailedStartGoesOn)
{
    {
        TinyHttpServer server(kNewer);
        answer = hv::MsgAnswer::No;
        EXPECT_EQ(check(server), UpdateOutcome::Continue);
        EXPECT_TRUE(started.empty());
    }
    {
        TinyHttpServer server(kNewer);
        answer = hv::MsgAnswer::Yes;
        // A failed start still calls the starter once, and the program goes on with Continue.
        startSucceeds = false;
        EXPECT_EQ(check(server), UpdateOutcome::Continue);
        EXPECT_EQ(started.size(), 1u);
    }
}

TEST_F(UpdateCheckTest, NoticeIsShown)
{
    // An older row with a notice shows the notice alone, under the notice title.
    TinyHttpServer server(R"({"ver_id": 2, "version": "1.0.0", "notice": "서버 점검 안내"})");
    EXPECT_EQ(check(server), UpdateOutcome::Continue);
    ASSERT_EQ(hv::MessageService::shown().size(), 1u);
    EXPECT_EQ(hv::MessageService::shown().front().text, QStringLiteral("서버 점검 안내"));
    EXPECT_EQ(hv::MessageService::shown().front().title, UpdateCheck::kNoticeTitle);
}
