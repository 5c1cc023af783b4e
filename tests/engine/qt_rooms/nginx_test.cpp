// The shipped nginx configuration, with real nginx, TLS and two room servers.

#include <gmock/gmock.h>

#include <QFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <array>
#include <csignal>
#include <optional>

#include "engine/qt_rooms/network_fixture.h"

namespace corvanta {
namespace {

using testing::HasSubstr;

/// One process, which writes only under its own folder and so needs no privileges.
constexpr const char* kMainConfiguration = R"(
daemon off;
master_process off;
pid nginx.pid;
error_log stderr notice;
events {}
http {
  access_log off;
  client_body_temp_path temp;
  proxy_temp_path temp;
  fastcgi_temp_path temp;
  scgi_temp_path temp;
  uwsgi_temp_path temp;
  include site.conf;
})";

// Puts nginx in front of two room servers, with a fresh certificate and a folder of its own for
// each test. The servers and the port are members because the site file needs their numbers before
// nginx starts.
class Nginx : public NetworkTest {
 protected:
  void SetUp() override {
    ChildProcess openssl({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt",
                          "ec_paramgen_curve:prime256v1", "-nodes", "-subj", "/CN=localhost",
                          "-addext", "subjectAltName=DNS:localhost", "-keyout", Path("key.pem"),
                          "-out", Path("certificate.pem")});
    // The site file refers to the key and the certificate, so both must exist before nginx reads
    // it.
    ASSERT_EQ(openssl.Wait(), 0) << openssl.Output();
    WriteFile("site.conf", ShippedSite());
    WriteFile("nginx.conf", kMainConfiguration);
    nginx_.emplace(std::vector<std::string>{NGINX_PROGRAM, "-e", "stderr", "-p", Path(""), "-c",
                                            Path("nginx.conf")});
    // nginx writes its pid file after it has opened its listening sockets, so from then on clients
    // can connect.
    ASSERT_TRUE(Eventually([&] { return QFile::exists(folder_.filePath("nginx.pid")); }))
        << nginx_->Output();
  }

  // The default configuration belongs to the whole process; left changed, it would make the next
  // test trust this certificate.
  void TearDown() override { QSslConfiguration::setDefaultConfiguration(original_tls_); }

  // Must run before a Caller is made, since that connects in its constructor.
  void TrustCertificate() {
    QSslConfiguration tls = original_tls_;
    tls.addCaCertificates(folder_.filePath("certificate.pem"));
    QSslConfiguration::setDefaultConfiguration(tls);
  }

  RoomServiceAddress Address(const QString& host = "localhost") const {
    return {QUrl("wss://" + host + ":" + QString::number(port_))};
  }

  std::array<RoomServerProcess, 2> servers_;

 private:
  /// With only its addresses and file names changed.
  QString ShippedSite() const {
    QFile file(NGINX_SITE);
    EXPECT_TRUE(file.open(QFile::ReadOnly));
    // A text that is not found is left alone without an error, so these patterns must follow the
    // shipped file when its ports or paths change.
    return QString(file.readAll())
        .replace(":7464;", QString(":%1;").arg(servers_[0].port()))
        .replace(":7465;", QString(":%1;").arg(servers_[1].port()))
        .replace("listen 443", QString("listen 127.0.0.1:%1").arg(port_))
        .replace("/etc/corvanta", folder_.path());
  }

  void WriteFile(const QString& name, const QString& text) const {
    QFile file(folder_.filePath(name));
    ASSERT_TRUE(file.open(QFile::WriteOnly));
    file.write(text.toUtf8());
  }

  std::string Path(const QString& name) const { return folder_.filePath(name).toStdString(); }

  const QSslConfiguration original_tls_ = QSslConfiguration::defaultConfiguration();
  const QTemporaryDir folder_;
  const int port_ = FreePort();
  // Declared last and so destroyed first, while the folder and the servers that it uses still
  // exist.
  std::optional<ChildProcess> nginx_;
};

TEST_F(Nginx, PlayersMeetWhileRoomsSpreadOverBothServersOrMoveToTheOneLeft) {
  TrustCertificate();
  Meeting(Address(), "");
  // The odd characters would cut the key short, and make all keys alike, if they were not escaped.
  const auto name = [](int room) { return "a&b #комната% " + std::to_string(room); };
  // Each Meeting ends with its statement, so rooms come one after another. If keys fell like coin
  // tosses, all 24 would land on one server about once in 8 million runs.
  for (int room = 0; room < 24; ++room) Meeting(Address(), name(room));
  // The word in a server's output shows both that it got a room and that the name arrived
  // unharmed.
  for (const RoomServerProcess& server : servers_) {
    EXPECT_THAT(server.Output(), HasSubstr("комната"));
  }

  servers_[0].Signal(SIGTERM);
  ASSERT_EQ(servers_[0].Wait(), 0);
  // New names, of which some would have belonged to the stopped server and must now reach the
  // other.
  for (int room = 0; room < 8; ++room) Meeting(Address(), name(room) + " again");
}

TEST_F(Nginx, AnUnknownCertificateAndOneForAnotherNameAreRefused) {
  Caller unknown(Address(), "den", "Ann");
  EXPECT_TRUE(unknown.Hears("unreachable"));
  EXPECT_THAT(unknown.log, HasSubstr("self-signed"));

  TrustCertificate();
  // This reaches the same nginx, but the certificate names only localhost.
  Caller misnamed(Address("127.0.0.1"), "den", "Ann");
  EXPECT_TRUE(misnamed.Hears("unreachable"));
  EXPECT_THAT(misnamed.log, HasSubstr("host name"));
}

}  // namespace
}  // namespace corvanta
