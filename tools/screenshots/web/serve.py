# A local stand-in for the web-ad service: every address answers with the sample page.
import http.server
class H(http.server.SimpleHTTPRequestHandler):
    def guess_type(self, path): return 'text/html; charset=utf-8'
    def log_message(self, *a): pass
import os, sys
os.chdir(os.path.dirname(os.path.abspath(__file__)))
class Page(H):
    def do_GET(self):
        self.path = '/webview.html'
        return super().do_GET()
http.server.ThreadingHTTPServer(('127.0.0.1', int(sys.argv[1])), Page).serve_forever()
