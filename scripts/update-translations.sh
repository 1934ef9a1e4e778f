#!/bin/sh
# Collects the user texts of the sources into translations/<Language>.ts
# (lupdate keeps what is translated already), then fills in the texts that
# translations/glossary.json knows. Run after adding or changing user texts;
# commit the .ts files and the glossary.
set -e
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
for pair in Zh_SM:zh_CN Zh_TR:zh_TW English:en Japanese:ja Korean:ko Russian:ru Arabic:ar Spanish:es Portugal:pt; do
  name=${pair%%:*}
  lang=${pair#*:}
  lupdate -silent -no-obsolete -locations none -extensions cpp,h,ui -I "$top" -source-language en \
    -target-language "$lang" app widgets device config ui platform -ts "translations/$name.ts"
done
python3 scripts/fill-translations.py
