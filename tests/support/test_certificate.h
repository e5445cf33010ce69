#pragma once
#include <QSslCertificate>
#include <QSslConfiguration>

// A self-signed certificate for 127.0.0.1 and localhost (valid 2000-2100) and
// its key, made for the tests' local HTTPS server. Trusted only where a test
// adds it to the trusted authorities.
inline constexpr char kTestCertificatePem[] = R"(
-----BEGIN CERTIFICATE-----
MIIBmDCCAT6gAwIBAgICEAAwCgYIKoZIzj0EAwIwLDESMBAGA1UEAwwJMTI3LjAu
MC4xMRYwFAYDVQQKDA1Db3J2YW5lIHRlc3RzMCAXDTAwMDEwMTAwMDAwMFoYDzIx
MDAwMTAxMDAwMDAwWjAsMRIwEAYDVQQDDAkxMjcuMC4wLjExFjAUBgNVBAoMDUNv
cnZhbmUgdGVzdHMwWTATBgcqhkjOPQIBBggqhkjOPQMBBwNCAAQ3rb5LM+g3AsXx
0rbD7+BSMi4ikoEIffnBRHRG5ety2VhCD/kVMyUjAL9w1ER85kuboK2hR84b19PR
ka3sxDYLo04wTDAaBgNVHREEEzARhwR/AAABgglsb2NhbGhvc3QwDwYDVR0TAQH/
BAUwAwEB/zAdBgNVHQ4EFgQUMCfXfxn0d90lgkXfcxZ8bhfKAGkwCgYIKoZIzj0E
AwIDSAAwRQIgRIF0uX2gOSDn24PPCBfBk+5jZJyZFM5xHrYO4vP71bgCIQDJkx+S
uIptkMDHjZ6rJRQy+MLdUQtpUEO4Lk1RubxqKA==
-----END CERTIFICATE-----
)";

inline constexpr char kTestPrivateKeyPem[] = R"(
-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgfb5B0//8KH2I5G/r
TEDaeNLud8EUYtbAjdC1UAw3fx2hRANCAAQ3rb5LM+g3AsXx0rbD7+BSMi4ikoEI
ffnBRHRG5ety2VhCD/kVMyUjAL9w1ER85kuboK2hR84b19PRka3sxDYL
-----END PRIVATE KEY-----
)";

// While it lives, the test certificate is one of the trusted authorities of
// the default TLS configuration.
class TrustedTestCertificate {
public:
    TrustedTestCertificate() : saved_(QSslConfiguration::defaultConfiguration())
    {
        QSslConfiguration trusting = saved_;
        trusting.addCaCertificate(QSslCertificate(QByteArray(kTestCertificatePem), QSsl::Pem));
        QSslConfiguration::setDefaultConfiguration(trusting);
    }
    ~TrustedTestCertificate() { QSslConfiguration::setDefaultConfiguration(saved_); }
    TrustedTestCertificate(const TrustedTestCertificate&) = delete;
    TrustedTestCertificate& operator=(const TrustedTestCertificate&) = delete;

private:
    QSslConfiguration saved_;
};
