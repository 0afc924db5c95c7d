#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Nudgel authors
"""SMTP peers for tests (aiosmtpd 1.4.3 from Debian 12), several modes in one process, each on its own port.
usage: smtp-peer.py DIR CERT KEY MODE=PORT...
  plain          plain SMTP, no TLS, no AUTH
  starttls-auth  STARTTLS required before MAIL/AUTH; AUTH PLAIN/LOGIN required, only over TLS
  starttls-login as starttls-auth, but only AUTH LOGIN is offered
  smtps-auth     TLS from the first byte (like port 465); AUTH PLAIN/LOGIN required
  helo-only      plain SMTP whose EHLO is answered '502' (for a client's HELO fallback)
Account: alice / alicepw. A recipient whose mailbox is "unknown" (unknown@...) is refused with '550 5.1.1 recipient
unknown', as a server refuses a mailbox it does not have. Every message is stored byte for byte as received (after the server has undone the dot
stuffing) in DIR/MODE/N.eml, with DIR/MODE/N.json holding the envelope (mail_from, rcpt_tos, helo).
Prints 'READY' once every mode accepts connections; stops cleanly on SIGTERM/SIGINT."""
import json, os, signal, ssl, sys, threading
from aiosmtpd.controller import Controller
from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword

root, cert, key = sys.argv[1], sys.argv[2], sys.argv[3]


def authenticator(server, session, envelope, mechanism, auth_data):
    ok = (isinstance(auth_data, LoginPassword)
          and auth_data.login == b"alice" and auth_data.password == b"alicepw")
    # handled=False makes aiosmtpd answer '535 5.7.8'; with the default it answers nothing at all.
    return AuthResult(success=ok, handled=False)


class RawStore:
    def __init__(self, folder):
        self.folder, self.count = folder, 0
        os.makedirs(folder, exist_ok=True)

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.lower().startswith("unknown@"):
            return "550 5.1.1 recipient unknown"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        base = os.path.join(self.folder, str(self.count))
        with open(base + ".json", "w") as f:
            json.dump({"mail_from": envelope.mail_from, "rcpt_tos": envelope.rcpt_tos,
                       "helo": session.host_name}, f)
        # Written last and renamed into place, so a reader never sees half a message.
        with open(base + ".tmp", "wb") as f:
            f.write(envelope.original_content)
        os.rename(base + ".tmp", base + ".eml")
        return "250 OK"


class NoEhloSMTP(SMTP):
    async def smtp_EHLO(self, hostname):
        await self.push("502 5.5.1 EHLO not implemented")


class NoEhloController(Controller):
    def factory(self):
        return NoEhloSMTP(self.handler, **self.SMTP_kwargs)


ctx = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
ctx.load_cert_chain(cert, key)
auth = dict(auth_required=True, auth_require_tls=True, authenticator=authenticator)
controllers = []
for arg in sys.argv[4:]:
    mode, port = arg.split("=")
    kw, cls = {}, Controller
    if mode == "starttls-auth":
        kw = dict(auth, tls_context=ctx, require_starttls=True)
    elif mode == "starttls-login":
        kw = dict(auth, tls_context=ctx, require_starttls=True, auth_exclude_mechanism=["PLAIN"])
    elif mode == "smtps-auth":
        # 1.4.3 counts only STARTTLS as TLS for auth_require_tls: on implicit TLS it must be off, or AUTH is hidden.
        kw = dict(auth, ssl_context=ctx, auth_require_tls=False)
    elif mode == "helo-only":
        cls = NoEhloController
    elif mode != "plain":
        sys.exit(f"unknown mode {mode}")
    # The port must be a real number: Controller(port=0) fails in 1.4.3 (its self-test connects to port 0).
    ctl = cls(RawStore(os.path.join(root, mode)), hostname="127.0.0.1", port=int(port),
              server_hostname="smtp.test", **kw)
    ctl.start()
    controllers.append(ctl)

print("READY", flush=True)
done = threading.Event()
for sig in (signal.SIGTERM, signal.SIGINT):
    signal.signal(sig, lambda *_: done.set())
done.wait()
for ctl in controllers:
    ctl.stop()
