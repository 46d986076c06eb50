# Debian packages the build, the tests and the programs need.
HV_PACKAGES="build-essential cmake ccache lld pkg-config qt6-base-dev libqt6sql6-sqlite libgl-dev \
libxlsxwriter-dev libfreexl-dev libminizip-dev libpugixml-dev libicu-dev libssl-dev libsqlite3-dev \
libgtest-dev libgmock-dev googletest libbenchmark-dev fonts-nanum arj poppler-utils qt6-translations-l10n"

hv_install_missing() {
    local missing=""
    for p in $HV_PACKAGES; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
    done
    if [ -n "$missing" ]; then
        echo "설치할 패키지:$missing"
        local sudo=""
        [ "$(id -u)" -ne 0 ] && sudo="sudo"
        $sudo apt-get update -q
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends $missing
    fi
}
