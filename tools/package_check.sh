#!/usr/bin/env bash
# Builds the Debian package, installs it as root, uses it as an unprivileged
# user (the CLI on the delivered sample, the program window under Xvfb), then
# removes it and checks that nothing of it is left outside the user's folders.
# Needs root. Usage: bash tools/package_check.sh [OUT_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$(id -u)" -eq 0 ] || { echo "package_check.sh must run as root"; exit 1; }
out=$(realpath -m "${1:-build-package/out}")
deb=$(bash tools/package.sh "$out" | tail -1)
echo "package: $deb"
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends lintian >/dev/null
echo "lintian:"
lintian --tag-display-limit 0 "$deb" || { echo "lintian reported errors"; exit 1; }

stamp=$(mktemp)
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null
dpkg -L mirta54 | sort >"$stamp.files"
user=mirta54check
id "$user" >/dev/null 2>&1 || useradd -m -s /bin/bash "$user"
home=$(getent passwd "$user" | cut -d: -f6)
as_user() { su -s /bin/bash "$user" -c "$1"; }

echo "installed mirta54-cli as $user:"
as_user "cd ~ && mirta54-cli --version && mirta54-cli calc /usr/lib/mirta54/Beispiel.dh -o ~/Beispiel.dh >/dev/null && echo calc ok"
test -f "$home/.config/mirta54/Userh.txt" || { echo "the CLI left no settings in the user's folder"; exit 1; }
test -f "$home/Beispiel.dh"

echo "installed mirta54 under Xvfb as $user:"
display=:77
Xvfb $display -screen 0 1280x1024x24 -nolisten tcp -ac >/dev/null 2>&1 &
xvfb=$!
sleep 2
as_user "cd ~ && DISPLAY=$display mirta54 >/tmp/mirta54-window.log 2>&1 &"
if ! DISPLAY=$display timeout 30 xdotool search --sync --onlyvisible --name 'MIRTA-54' >/dev/null; then
  echo "the program window did not show"; cat /tmp/mirta54-window.log; kill $xvfb; exit 1
fi
DISPLAY=$display import -window root "$out/installed-window.png" 2>/dev/null || true
echo "window shown (screenshot: $out/installed-window.png)"
pkill -u "$user" -f /usr/lib/mirta54/mirta54 || true
sleep 1
kill $xvfb || true

echo "removing the package:"
DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq mirta54 >/dev/null
left=0
while read -r f; do
  [ -z "$f" ] && continue
  # Directories shared with other packages stay (/usr/share/icons/hicolor/...).
  if [ -e "$f" ] && [ ! -d "$f" ]; then echo "left behind: $f"; left=1; fi
done <"$stamp.files"
[ -e /usr/lib/mirta54 ] && { echo "left behind: /usr/lib/mirta54"; left=1; }
# Anything the package or its use wrote outside the user's folders, besides
# the caches that the desktop triggers rebuild.
newer=$(find /usr /etc /opt -xdev -newer "$stamp" -type f 2>/dev/null |
  grep -v -e '^/usr/share/mime/' -e 'icon-theme.cache$' -e '^/usr/share/applications/mimeinfo.cache$' \
    -e '^/etc/ld.so.cache$' -e '^/usr/share/info/dir' -e '^/etc/passwd' -e '^/etc/shadow' -e '^/etc/group' \
    -e '^/etc/gshadow' -e '^/etc/subuid' -e '^/etc/subgid' -e '^/usr/lib/python3' || true)
if [ -n "$newer" ]; then echo "written outside the user's folders:"; echo "$newer"; left=1; fi
userdel -r "$user" >/dev/null 2>&1 || true
rm -f "$stamp" "$stamp.files"
[ $left -eq 0 ] || exit 1
echo "package check passed"
