#pragma once

#include <openssl/evp.h>
#include <openssl/x509.h>

#include "platform/core/cHandle.hpp"

namespace vantoro {

/// A certificate for 127.0.0.1, in date and for the right host, so that its only flaw is that
/// nobody vouches for it.
inline CHandle<X509, X509_free> selfSignedCertificate(EVP_PKEY* key) {
  constexpr long hour = 3600;
  CHandle<X509, X509_free> certificate(X509_new());
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(certificate.get(), name);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -hour);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), hour);
  X509_set_pubkey(certificate.get(), key);
  X509_sign(certificate.get(), key, EVP_sha256());
  return certificate;
}

}  // namespace vantoro
