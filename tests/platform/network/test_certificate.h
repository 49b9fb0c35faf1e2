/*
 * Makes a key and a self-signed certificate for "localhost" when constructed, and loads both into
 * a server context. The certificate is also written to a temporary file, to which Trust points
 * SSL_CERT_FILE for the whole process until the destructor unsets it.
 */
#pragma once

#include <cstdio>
#include <cstdlib>

#include <openssl/pem.h>
#include <openssl/x509.h>
#include <boost/asio/ssl/context.hpp>

#include "platform/memory/temporary_folder.h"

namespace platform {

/// A server's side of TLS with a fresh self-signed certificate for "localhost".
class TestCertificate {
public:
    TestCertificate() {
        EVP_PKEY* key = EVP_EC_gen("P-256");
        X509* certificate = X509_new();
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1,
                                   -1, 0);
        // Issuer and subject are the same because the certificate signs itself.
        X509_set_issuer_name(certificate, name);
        X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
        X509_set_pubkey(certificate, key);
        // The signature covers the fields set above, so it has to come after them.
        X509_sign(certificate, key, EVP_sha256());
        SSL_CTX_use_certificate(context.native_handle(), certificate);
        SSL_CTX_use_PrivateKey(context.native_handle(), key);

        FILE* pem = std::fopen(file.c_str(), "w");
        PEM_write_X509(pem, certificate);
        std::fclose(pem);
        // The context holds its own references, so both objects can be released here.
        X509_free(certificate);
        EVP_PKEY_free(key);
    }
    ~TestCertificate() { unsetenv("SSL_CERT_FILE"); }

    /// For clients made from here on.
    void Trust() const { setenv("SSL_CERT_FILE", file.c_str(), 1); }

    boost::asio::ssl::context context{boost::asio::ssl::context::tls_server};

private:
    // Must stay above file, whose initialiser asks it for the path.
    TemporaryFolder folder;
    std::filesystem::path file = folder.Path() / "localhost.pem";
};

}  // namespace platform
