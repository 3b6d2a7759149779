object F: TForm
object s0: TqxSlider
object s1: TqxSlider
object s2: TqxSlider
object s3: TqxSlider
object s4: TqxSlider
object s5: TqxSlider
object s6: TqxSlider
object s7: TqxSlider
object s8: TqxSlider
object s9: TqxSlider
object s10: TqxSlider
object s11: TqxSlider
object s12: TqxSlider
object s13: TqxSlider
object s14: TqxSlider
object s15: TqxSlider
object s16: TqxSlider
object s17: TqxSlider
object s18: TqxSlider
object s19: TqxSlider
object s20: TqxSlider
object s21: TqxSlider
object s22: TqxSlider
object s23: TqxSlider
object s24: TqxSlider
object s25: TqxSlider
object s26: TqxSlider
object s27: TqxSlider
object s28: TqxSlider
object s29: TqxSlider
object s30: TqxSlider
object s31: TqxSlider
object s32: TqxSlider
object s33: TqxSlider
object s34: TqxSlider
object s35: TqxSlider
object s36: TqxSlider
object s37: TqxSlider
object s38: TqxSlider
object s39: TqxSlider
object s40: TqxSlider
object s41: TqxSlider
object s42: TqxSlider
object s43: TqxSlider
object s44: TqxSlider
object s45: TqxSlider
object s46: TqxSlider
object s47: TqxSlider
object s48: TqxSlider
object s49: TqxSlider
object s50: TqxSlider
object s51: TqxSlider
object s52: TqxSlider
object s53: TqxSlider
object s54: TqxSlider
object s55: TqxSlider
object s56: TqxSlider
object s57: TqxSlider
object s58: TqxSlider
object s59: TqxSlider
object s60: TqxSlider
object s61: TqxSlider
object s62: TqxSlider
object s63: TqxSlider
object s64: TqxSlider
object s65: TqxSlider
object s66: TqxSlider
object s67: TqxSlider
object s68: TqxSlider
object s69: TqxSlider
object s70: TqxSlider
object s71: TqxSlider
object s72: TqxSlider
object s73: TqxSlider
object s74: TqxSlider
object s75: TqxSlider
object s76: TqxSlider
object s77: TqxSlider
object s78: TqxSlider
object s79: TqxSlider
object s80: TqxSlider
object s81: TqxSlider
object s82: TqxSlider
object s83: TqxSlider
object s84: TqxSlider
object s85: TqxSlider
object s86: TqxSlider
object s87: TqxSlider
object s88: TqxSlider
object s89: TqxSlider
object s90: TqxSlider
object s91: TqxSlider
object s92: TqxSlider
object s93: TqxSlider
object s94: TqxSlider
object s95: TqxSlider
object s96: TqxSlider
object s97: TqxSlider
object s98: TqxSlider
object s99: TqxSlider
object s100: TqxSlider
object s101: TqxSlider
object s102: TqxSlider
object s103: TqxSlider
object s104: TqxSlider
object s105: TqxSlider
object s106: TqxSlider
object s107: TqxSlider
object s108: TqxSlider
object s109: TqxSlider
object s110: TqxSlider
object s111: TqxSlider
object s112: TqxSlider
object s113: TqxSlider
object s114: TqxSlider
object s115: TqxSlider
object s116: TqxSlider
object s117: TqxSlider
object s118: TqxSlider
object s119: TqxSlider
object s120: TqxSlider
object s121: TqxSlider
object s122: TqxSlider
object s123: TqxSlider
object s124: TqxSlider
object s125: TqxSlider
object s126: TqxSlider
object s127: TqxSlider
object s128: TqxSlider
object s129: TqxSlider
object s130: TqxSlider
object s131: TqxSlider
object s132: TqxSlider
object s133: TqxSlider
object s134: TqxSlider
object s135: TqxSlider
object s136: TqxSlider
object s137: TqxSlider
object s138: TqxSlider
object s139: TqxSlider
object s140: TqxSlider
object s141: TqxSlider
object s142: TqxSlider
object s143: TqxSlider
object s144: TqxSlider
object s145: TqxSlider
object s146: TqxSlider
object s147: TqxSlider
object s148: TqxSlider
object s149: TqxSlider
object s150: TqxSlider
object s151: TqxSlider
object s152: TqxSlider
object s153: TqxSlider
object s154: TqxSlider
object s155: TqxSlider
object s156: TqxSlider
object s157: TqxSlider
object s158: TqxSlider
object s159: TqxSlider
object s160: TqxSlider
object s161: TqxSlider
object s162: TqxSlider
object s163: TqxSlider
object s164: TqxSlider
object s165: TqxSlider
object s166: TqxSlider
object s167: TqxSlider
object s168: TqxSlider
object s169: TqxSlider
object s170: TqxSlider
object s171: TqxSlider
object s172: TqxSlider
object s173: TqxSlider
object s174: TqxSlider
object s175: TqxSlider
object s176: TqxSlider
object s177: TqxSlider
object s178: TqxSlider
object s179: TqxSlider
object s180: TqxSlider
object s181: TqxSlider
object s182: TqxSlider
object s183: TqxSlider
object s184: TqxSlider
object s185: TqxSlider
object s186: TqxSlider
object s187: TqxSlider
object s188: TqxSlider
object s189: TqxSlider
object s190: TqxSlider
object s191: TqxSlider
object s192: TqxSlider
object s193: TqxSlider
object s194: TqxSlider
object s195: TqxSlider
object s196: TqxSlider
object s197: TqxSlider
object s198: TqxSlider
object s199: TqxSlider
object s200: TqxSlider
object s201: TqxSlider
object s202: TqxSlider
object s203: TqxSlider
object s204: TqxSlider
object s205: TqxSlider
object s206: TqxSlider
object s207: TqxSlider
object s208: TqxSlider
object s209: TqxSlider
object s210: TqxSlider
object s211: TqxSlider
object s212: TqxSlider
object s213: TqxSlider
object s214: TqxSlider
object s215: TqxSlider
object s216: TqxSlider
object s217: TqxSlider
object s218: TqxSlider
object s219: TqxSlider
object s220: TqxSlider
object s221: TqxSlider
object s222: TqxSlider
object s223: TqxSlider
object s224: TqxSlider
object s225: TqxSlider
object s226: TqxSlider
object s227: TqxSlider
object s228: TqxSlider
object s229: TqxSlider
object s230: TqxSlider
object s231: TqxSlider
object s232: TqxSlider
object s233: TqxSlider
object s234: TqxSlider
object s235: TqxSlider
object s236: TqxSlider
object s237: TqxSlider
object s238: TqxSlider
object s239: TqxSlider
object s240: TqxSlider
object s241: TqxSlider
object s242: TqxSlider
object s243: TqxSlider
object s244: TqxSlider
object s245: TqxSlider
object s246: TqxSlider
object s247: TqxSlider
object s248: TqxSlider
object s249: TqxSlider
object s250: TqxSlider
object s251: TqxSlider
object s252: TqxSlider
object s253: TqxSlider
object s254: TqxSlider
object s255: TqxSlider
object s256: TqxSlider
object s257: TqxSlider
object s258: TqxSlider
object s259: TqxSlider
object s260: TqxSlider
object s261: TqxSlider
object s262: TqxSlider
object s263: TqxSlider
object s264: TqxSlider
object s265: TqxSlider
object s266: TqxSlider
object s267: TqxSlider
object s268: TqxSlider
object s269: TqxSlider
object s270: TqxSlider
object s271: TqxSlider
object s272: TqxSlider
object s273: TqxSlider
object s274: TqxSlider
object s275: TqxSlider
object s276: TqxSlider
object s277: TqxSlider
object s278: TqxSlider
object s279: TqxSlider
object s280: TqxSlider
object s281: TqxSlider
object s282: TqxSlider
object s283: TqxSlider
object s284: TqxSlider
object s285: TqxSlider
object s286: TqxSlider
object s287: TqxSlider
object s288: TqxSlider
object s289: TqxSlider
object s290: TqxSlider
object s291: TqxSlider
object s292: TqxSlider
object s293: TqxSlider
object s294: TqxSlider
object s295: TqxSlider
object s296: TqxSlider
object s297: TqxSlider
object s298: TqxSlider
object s299: TqxSlider
object s300: TqxSlider
object s301: TqxSlider
object s302: TqxSlider
object s303: TqxSlider
object s304: TqxSlider
object s305: TqxSlider
object s306: TqxSlider
object s307: TqxSlider
object s308: TqxSlider
object s309: TqxSlider
object s310: TqxSlider
object s311: TqxSlider
object s312: TqxSlider
object s313: TqxSlider
object s314: TqxSlider
object s315: TqxSlider
object s316: TqxSlider
object s317: TqxSlider
object s318: TqxSlider
object s319: TqxSlider
object s320: TqxSlider
object s321: TqxSlider
object s322: TqxSlider
object s323: TqxSlider
object s324: TqxSlider
object s325: TqxSlider
object s326: TqxSlider
object s327: TqxSlider
object s328: TqxSlider
object s329: TqxSlider
object s330: TqxSlider
object s331: TqxSlider
object s332: TqxSlider
object s333: TqxSlider
object s334: TqxSlider
object s335: TqxSlider
object s336: TqxSlider
object s337: TqxSlider
object s338: TqxSlider
object s339: TqxSlider
object s340: TqxSlider
object s341: TqxSlider
object s342: TqxSlider
object s343: TqxSlider
object s344: TqxSlider
object s345: TqxSlider
object s346: TqxSlider
object s347: TqxSlider
object s348: TqxSlider
object s349: TqxSlider
object s350: TqxSlider
object s351: TqxSlider
object s352: TqxSlider
object s353: TqxSlider
object s354: TqxSlider
object s355: TqxSlider
object s356: TqxSlider
object s357: TqxSlider
object s358: TqxSlider
object s359: TqxSlider
object s360: TqxSlider
object s361: TqxSlider
object s362: TqxSlider
object s363: TqxSlider
object s364: TqxSlider
object s365: TqxSlider
object s366: TqxSlider
object s367: TqxSlider
object s368: TqxSlider
object s369: TqxSlider
object s370: TqxSlider
object s371: TqxSlider
object s372: TqxSlider
object s373: TqxSlider
object s374: TqxSlider
object s375: TqxSlider
object s376: TqxSlider
object s377: TqxSlider
object s378: TqxSlider
object s379: TqxSlider
object s380: TqxSlider
object s381: TqxSlider
object s382: TqxSlider
object s383: TqxSlider
object s384: TqxSlider
object s385: TqxSlider
object s386: TqxSlider
object s387: TqxSlider
object s388: TqxSlider
object s389: TqxSlider
object s390: TqxSlider
object s391: TqxSlider
object s392: TqxSlider
object s393: TqxSlider
object s394: TqxSlider
object s395: TqxSlider
object s396: TqxSlider
object s397: TqxSlider
object s398: TqxSlider
object s399: TqxSlider
object s400: TqxSlider
object s401: TqxSlider
object s402: TqxSlider
object s403: TqxSlider
object s404: TqxSlider
object s405: TqxSlider
object s406: TqxSlider
object s407: TqxSlider
object s408: TqxSlider
object s409: TqxSlider
object s410: TqxSlider
object s411: TqxSlider
object s412: TqxSlider
object s413: TqxSlider
object s414: TqxSlider
object s415: TqxSlider
object s416: TqxSlider
object s417: TqxSlider
object s418: TqxSlider
object s419: TqxSlider
object s420: TqxSlider
object s421: TqxSlider
object s422: TqxSlider
object s423: TqxSlider
object s424: TqxSlider
object s425: TqxSlider
object s426: TqxSlider
object s427: TqxSlider
object s428: TqxSlider
object s429: TqxSlider
object s430: TqxSlider
object s431: TqxSlider
object s432: TqxSlider
object s433: TqxSlider
object s434: TqxSlider
object s435: TqxSlider
object s436: TqxSlider
object s437: TqxSlider
object s438: TqxSlider
object s439: TqxSlider
object s440: TqxSlider
object s441: TqxSlider
object s442: TqxSlider
object s443: TqxSlider
object s444: TqxSlider
object s445: TqxSlider
object s446: TqxSlider
object s447: TqxSlider
object s448: TqxSlider
object s449: TqxSlider
object s450: TqxSlider
object s451: TqxSlider
object s452: TqxSlider
object s453: TqxSlider
object s454: TqxSlider
object s455: TqxSlider
object s456: TqxSlider
object s457: TqxSlider
object s458: TqxSlider
object s459: TqxSlider
object s460: TqxSlider
object s461: TqxSlider
object s462: TqxSlider
object s463: TqxSlider
object s464: TqxSlider
object s465: TqxSlider
object s466: TqxSlider
object s467: TqxSlider
object s468: TqxSlider
object s469: TqxSlider
object s470: TqxSlider
object s471: TqxSlider
object s472: TqxSlider
object s473: TqxSlider
object s474: TqxSlider
object s475: TqxSlider
object s476: TqxSlider
object s477: TqxSlider
object s478: TqxSlider
object s479: TqxSlider
object s480: TqxSlider
object s481: TqxSlider
object s482: TqxSlider
object s483: TqxSlider
object s484: TqxSlider
object s485: TqxSlider
object s486: TqxSlider
object s487: TqxSlider
object s488: TqxSlider
object s489: TqxSlider
object s490: TqxSlider
object s491: TqxSlider
object s492: TqxSlider
object s493: TqxSlider
object s494: TqxSlider
object s495: TqxSlider
object s496: TqxSlider
object s497: TqxSlider
object s498: TqxSlider
object s499: TqxSlider
object s500: TqxSlider
object s501: TqxSlider
object s502: TqxSlider
object s503: TqxSlider
object s504: TqxSlider
object s505: TqxSlider
object s506: TqxSlider
object s507: TqxSlider
object s508: TqxSlider
object s509: TqxSlider
object s510: TqxSlider
object s511: TqxSlider
object s512: TqxSlider
object s513: TqxSlider
object s514: TqxSlider
object s515: TqxSlider
object s516: TqxSlider
object s517: TqxSlider
object s518: TqxSlider
object s519: TqxSlider
object s520: TqxSlider
object s521: TqxSlider
object s522: TqxSlider
object s523: TqxSlider
object s524: TqxSlider
object s525: TqxSlider
object s526: TqxSlider
object s527: TqxSlider
object s528: TqxSlider
object s529: TqxSlider
object s530: TqxSlider
object s531: TqxSlider
object s532: TqxSlider
object s533: TqxSlider
object s534: TqxSlider
object s535: TqxSlider
object s536: TqxSlider
object s537: TqxSlider
object s538: TqxSlider
object s539: TqxSlider
object s540: TqxSlider
object s541: TqxSlider
object s542: TqxSlider
object s543: TqxSlider
object s544: TqxSlider
object s545: TqxSlider
object s546: TqxSlider
object s547: TqxSlider
object s548: TqxSlider
object s549: TqxSlider
object s550: TqxSlider
object s551: TqxSlider
object s552: TqxSlider
object s553: TqxSlider
object s554: TqxSlider
object s555: TqxSlider
object s556: TqxSlider
object s557: TqxSlider
object s558: TqxSlider
object s559: TqxSlider
object s560: TqxSlider
object s561: TqxSlider
object s562: TqxSlider
object s563: TqxSlider
object s564: TqxSlider
object s565: TqxSlider
object s566: TqxSlider
object s567: TqxSlider
object s568: TqxSlider
object s569: TqxSlider
object s570: TqxSlider
object s571: TqxSlider
object s572: TqxSlider
object s573: TqxSlider
object s574: TqxSlider
object s575: TqxSlider
object s576: TqxSlider
object s577: TqxSlider
object s578: TqxSlider
object s579: TqxSlider
object s580: TqxSlider
object s581: TqxSlider
object s582: TqxSlider
object s583: TqxSlider
object s584: TqxSlider
object s585: TqxSlider
object s586: TqxSlider
object s587: TqxSlider
object s588: TqxSlider
object s589: TqxSlider
object s590: TqxSlider
object s591: TqxSlider
object s592: TqxSlider
object s593: TqxSlider
object s594: TqxSlider
object s595: TqxSlider
object s596: TqxSlider
object s597: TqxSlider
object s598: TqxSlider
object s599: TqxSlider
object s600: TqxSlider
object s601: TqxSlider
object s602: TqxSlider
object s603: TqxSlider
object s604: TqxSlider
object s605: TqxSlider
object s606: TqxSlider
object s607: TqxSlider
object s608: TqxSlider
object s609: TqxSlider
object s610: TqxSlider
object s611: TqxSlider
object s612: TqxSlider
object s613: TqxSlider
object s614: TqxSlider
object s615: TqxSlider
object s616: TqxSlider
object s617: TqxSlider
object s618: TqxSlider
object s619: TqxSlider
object s620: TqxSlider
object s621: TqxSlider
object s622: TqxSlider
object s623: TqxSlider
object s624: TqxSlider
object s625: TqxSlider
object s626: TqxSlider
object s627: TqxSlider
object s628: TqxSlider
object s629: TqxSlider
object s630: TqxSlider
object s631: TqxSlider
object s632: TqxSlider
object s633: TqxSlider
object s634: TqxSlider
object s635: TqxSlider
object s636: TqxSlider
object s637: TqxSlider
object s638: TqxSlider
object s639: TqxSlider
object s640: TqxSlider
object s641: TqxSlider
object s642: TqxSlider
object s643: TqxSlider
object s644: TqxSlider
object s645: TqxSlider
object s646: TqxSlider
object s647: TqxSlider
object s648: TqxSlider
object s649: TqxSlider
object s650: TqxSlider
object s651: TqxSlider
object s652: TqxSlider
object s653: TqxSlider
object s654: TqxSlider
object s655: TqxSlider
object s656: TqxSlider
object s657: TqxSlider
object s658: TqxSlider
object s659: TqxSlider
object s660: TqxSlider
object s661: TqxSlider
object s662: TqxSlider
object s663: TqxSlider
object s664: TqxSlider
object s665: TqxSlider
object s666: TqxSlider
object s667: TqxSlider
object s668: TqxSlider
object s669: TqxSlider
object s670: TqxSlider
object s671: TqxSlider
object s672: TqxSlider
object s673: TqxSlider
object s674: TqxSlider
object s675: TqxSlider
object s676: TqxSlider
object s677: TqxSlider
object s678: TqxSlider
object s679: TqxSlider
object s680: TqxSlider
object s681: TqxSlider
object s682: TqxSlider
object s683: TqxSlider
object s684: TqxSlider
object s685: TqxSlider
object s686: TqxSlider
object s687: TqxSlider
object s688: TqxSlider
object s689: TqxSlider
object s690: TqxSlider
object s691: TqxSlider
object s692: TqxSlider
object s693: TqxSlider
object s694: TqxSlider
object s695: TqxSlider
object s696: TqxSlider
object s697: TqxSlider
object s698: TqxSlider
object s699: TqxSlider
object s700: TqxSlider
object s701: TqxSlider
object s702: TqxSlider
object s703: TqxSlider
object s704: TqxSlider
object s705: TqxSlider
object s706: TqxSlider
object s707: TqxSlider
object s708: TqxSlider
object s709: TqxSlider
object s710: TqxSlider
object s711: TqxSlider
object s712: TqxSlider
object s713: TqxSlider
object s714: TqxSlider
object s715: TqxSlider
object s716: TqxSlider
object s717: TqxSlider
object s718: TqxSlider
object s719: TqxSlider
object s720: TqxSlider
object s721: TqxSlider
object s722: TqxSlider
object s723: TqxSlider
object s724: TqxSlider
object s725: TqxSlider
object s726: TqxSlider
object s727: TqxSlider
object s728: TqxSlider
object s729: TqxSlider
object s730: TqxSlider
object s731: TqxSlider
object s732: TqxSlider
object s733: TqxSlider
object s734: TqxSlider
object s735: TqxSlider
object s736: TqxSlider
object s737: TqxSlider
object s738: TqxSlider
object s739: TqxSlider
object s740: TqxSlider
object s741: TqxSlider
object s742: TqxSlider
object s743: TqxSlider
object s744: TqxSlider
object s745: TqxSlider
object s746: TqxSlider
object s747: TqxSlider
object s748: TqxSlider
object s749: TqxSlider
object s750: TqxSlider
object s751: TqxSlider
object s752: TqxSlider
object s753: TqxSlider
object s754: TqxSlider
object s755: TqxSlider
object s756: TqxSlider
object s757: TqxSlider
object s758: TqxSlider
object s759: TqxSlider
object s760: TqxSlider
object s761: TqxSlider
object s762: TqxSlider
object s763: TqxSlider
object s764: TqxSlider
object s765: TqxSlider
object s766: TqxSlider
object s767: TqxSlider
object s768: TqxSlider
object s769: TqxSlider
object s770: TqxSlider
object s771: TqxSlider
object s772: TqxSlider
object s773: TqxSlider
object s774: TqxSlider
object s775: TqxSlider
object s776: TqxSlider
object s777: TqxSlider
object s778: TqxSlider
object s779: TqxSlider
object s780: TqxSlider
object s781: TqxSlider
object s782: TqxSlider
object s783: TqxSlider
object s784: TqxSlider
object s785: TqxSlider
object s786: TqxSlider
object s787: TqxSlider
object s788: TqxSlider
object s789: TqxSlider
object s790: TqxSlider
object s791: TqxSlider
object s792: TqxSlider
object s793: TqxSlider
object s794: TqxSlider
object s795: TqxSlider
object s796: TqxSlider
object s797: TqxSlider
object s798: TqxSlider
object s799: TqxSlider
object s800: TqxSlider
object s801: TqxSlider
object s802: TqxSlider
object s803: TqxSlider
object s804: TqxSlider
object s805: TqxSlider
object s806: TqxSlider
object s807: TqxSlider
object s808: TqxSlider
object s809: TqxSlider
object s810: TqxSlider
object s811: TqxSlider
object s812: TqxSlider
object s813: TqxSlider
object s814: TqxSlider
object s815: TqxSlider
object s816: TqxSlider
object s817: TqxSlider
object s818: TqxSlider
object s819: TqxSlider
object s820: TqxSlider
object s821: TqxSlider
object s822: TqxSlider
object s823: TqxSlider
object s824: TqxSlider
object s825: TqxSlider
object s826: TqxSlider
object s827: TqxSlider
object s828: TqxSlider
object s829: TqxSlider
object s830: TqxSlider
object s831: TqxSlider
object s832: TqxSlider
object s833: TqxSlider
object s834: TqxSlider
object s835: TqxSlider
object s836: TqxSlider
object s837: TqxSlider
object s838: TqxSlider
object s839: TqxSlider
object s840: TqxSlider
object s841: TqxSlider
object s842: TqxSlider
object s843: TqxSlider
object s844: TqxSlider
object s845: TqxSlider
object s846: TqxSlider
object s847: TqxSlider
object s848: TqxSlider
object s849: TqxSlider
object s850: TqxSlider
object s851: TqxSlider
object s852: TqxSlider
object s853: TqxSlider
object s854: TqxSlider
object s855: TqxSlider
object s856: TqxSlider
object s857: TqxSlider
object s858: TqxSlider
object s859: TqxSlider
object s860: TqxSlider
object s861: TqxSlider
object s862: TqxSlider
object s863: TqxSlider
object s864: TqxSlider
object s865: TqxSlider
object s866: TqxSlider
object s867: TqxSlider
object s868: TqxSlider
object s869: TqxSlider
object s870: TqxSlider
object s871: TqxSlider
object s872: TqxSlider
object s873: TqxSlider
object s874: TqxSlider
object s875: TqxSlider
object s876: TqxSlider
object s877: TqxSlider
object s878: TqxSlider
object s879: TqxSlider
object s880: TqxSlider
object s881: TqxSlider
object s882: TqxSlider
object s883: TqxSlider
object s884: TqxSlider
object s885: TqxSlider
object s886: TqxSlider
object s887: TqxSlider
object s888: TqxSlider
object s889: TqxSlider
object s890: TqxSlider
object s891: TqxSlider
object s892: TqxSlider
object s893: TqxSlider
object s894: TqxSlider
object s895: TqxSlider
object s896: TqxSlider
object s897: TqxSlider
object s898: TqxSlider
object s899: TqxSlider
object s900: TqxSlider
object s901: TqxSlider
object s902: TqxSlider
object s903: TqxSlider
object s904: TqxSlider
object s905: TqxSlider
object s906: TqxSlider
object s907: TqxSlider
object s908: TqxSlider
object s909: TqxSlider
object s910: TqxSlider
object s911: TqxSlider
object s912: TqxSlider
object s913: TqxSlider
object s914: TqxSlider
object s915: TqxSlider
object s916: TqxSlider
object s917: TqxSlider
object s918: TqxSlider
object s919: TqxSlider
object s920: TqxSlider
object s921: TqxSlider
object s922: TqxSlider
object s923: TqxSlider
object s924: TqxSlider
object s925: TqxSlider
object s926: TqxSlider
object s927: TqxSlider
object s928: TqxSlider
object s929: TqxSlider
object s930: TqxSlider
object s931: TqxSlider
object s932: TqxSlider
object s933: TqxSlider
object s934: TqxSlider
object s935: TqxSlider
object s936: TqxSlider
object s937: TqxSlider
object s938: TqxSlider
object s939: TqxSlider
object s940: TqxSlider
object s941: TqxSlider
object s942: TqxSlider
object s943: TqxSlider
object s944: TqxSlider
object s945: TqxSlider
object s946: TqxSlider
object s947: TqxSlider
object s948: TqxSlider
object s949: TqxSlider
object s950: TqxSlider
object s951: TqxSlider
object s952: TqxSlider
object s953: TqxSlider
object s954: TqxSlider
object s955: TqxSlider
object s956: TqxSlider
object s957: TqxSlider
object s958: TqxSlider
object s959: TqxSlider
object s960: TqxSlider
object s961: TqxSlider
object s962: TqxSlider
object s963: TqxSlider
object s964: TqxSlider
object s965: TqxSlider
object s966: TqxSlider
object s967: TqxSlider
object s968: TqxSlider
object s969: TqxSlider
object s970: TqxSlider
object s971: TqxSlider
object s972: TqxSlider
object s973: TqxSlider
object s974: TqxSlider
object s975: TqxSlider
object s976: TqxSlider
object s977: TqxSlider
object s978: TqxSlider
object s979: TqxSlider
object s980: TqxSlider
object s981: TqxSlider
object s982: TqxSlider
object s983: TqxSlider
object s984: TqxSlider
object s985: TqxSlider
object s986: TqxSlider
object s987: TqxSlider
object s988: TqxSlider
object s989: TqxSlider
object s990: TqxSlider
object s991: TqxSlider
object s992: TqxSlider
object s993: TqxSlider
object s994: TqxSlider
object s995: TqxSlider
object s996: TqxSlider
object s997: TqxSlider
object s998: TqxSlider
object s999: TqxSlider
object s1000: TqxSlider
object s1001: TqxSlider
object s1002: TqxSlider
object s1003: TqxSlider
object s1004: TqxSlider
object s1005: TqxSlider
object s1006: TqxSlider
object s1007: TqxSlider
object s1008: TqxSlider
object s1009: TqxSlider
object s1010: TqxSlider
object s1011: TqxSlider
object s1012: TqxSlider
object s1013: TqxSlider
object s1014: TqxSlider
object s1015: TqxSlider
object s1016: TqxSlider
object s1017: TqxSlider
object s1018: TqxSlider
object s1019: TqxSlider
object s1020: TqxSlider
object s1021: TqxSlider
object s1022: TqxSlider
object s1023: TqxSlider
object s1024: TqxSlider
object s1025: TqxSlider
object s1026: TqxSlider
object s1027: TqxSlider
object s1028: TqxSlider
object s1029: TqxSlider
object s1030: TqxSlider
object s1031: TqxSlider
object s1032: TqxSlider
object s1033: TqxSlider
object s1034: TqxSlider
object s1035: TqxSlider
object s1036: TqxSlider
object s1037: TqxSlider
object s1038: TqxSlider
object s1039: TqxSlider
object s1040: TqxSlider
object s1041: TqxSlider
object s1042: TqxSlider
object s1043: TqxSlider
object s1044: TqxSlider
object s1045: TqxSlider
object s1046: TqxSlider
object s1047: TqxSlider
object s1048: TqxSlider
object s1049: TqxSlider
object s1050: TqxSlider
object s1051: TqxSlider
object s1052: TqxSlider
object s1053: TqxSlider
object s1054: TqxSlider
object s1055: TqxSlider
object s1056: TqxSlider
object s1057: TqxSlider
object s1058: TqxSlider
object s1059: TqxSlider
object s1060: TqxSlider
object s1061: TqxSlider
object s1062: TqxSlider
object s1063: TqxSlider
object s1064: TqxSlider
object s1065: TqxSlider
object s1066: TqxSlider
object s1067: TqxSlider
object s1068: TqxSlider
object s1069: TqxSlider
object s1070: TqxSlider
object s1071: TqxSlider
object s1072: TqxSlider
object s1073: TqxSlider
object s1074: TqxSlider
object s1075: TqxSlider
object s1076: TqxSlider
object s1077: TqxSlider
object s1078: TqxSlider
object s1079: TqxSlider
object s1080: TqxSlider
object s1081: TqxSlider
object s1082: TqxSlider
object s1083: TqxSlider
object s1084: TqxSlider
object s1085: TqxSlider
object s1086: TqxSlider
object s1087: TqxSlider
object s1088: TqxSlider
object s1089: TqxSlider
object s1090: TqxSlider
object s1091: TqxSlider
object s1092: TqxSlider
object s1093: TqxSlider
object s1094: TqxSlider
object s1095: TqxSlider
object s1096: TqxSlider
object s1097: TqxSlider
object s1098: TqxSlider
object s1099: TqxSlider
object s1100: TqxSlider
object s1101: TqxSlider
object s1102: TqxSlider
object s1103: TqxSlider
object s1104: TqxSlider
object s1105: TqxSlider
object s1106: TqxSlider
object s1107: TqxSlider
object s1108: TqxSlider
object s1109: TqxSlider
object s1110: TqxSlider
object s1111: TqxSlider
object s1112: TqxSlider
object s1113: TqxSlider
object s1114: TqxSlider
object s1115: TqxSlider
object s1116: TqxSlider
object s1117: TqxSlider
object s1118: TqxSlider
object s1119: TqxSlider
object s1120: TqxSlider
object s1121: TqxSlider
object s1122: TqxSlider
object s1123: TqxSlider
object s1124: TqxSlider
object s1125: TqxSlider
object s1126: TqxSlider
object s1127: TqxSlider
object s1128: TqxSlider
object s1129: TqxSlider
object s1130: TqxSlider
object s1131: TqxSlider
object s1132: TqxSlider
object s1133: TqxSlider
object s1134: TqxSlider
object s1135: TqxSlider
object s1136: TqxSlider
object s1137: TqxSlider
object s1138: TqxSlider
object s1139: TqxSlider
object s1140: TqxSlider
object s1141: TqxSlider
object s1142: TqxSlider
object s1143: TqxSlider
object s1144: TqxSlider
object s1145: TqxSlider
object s1146: TqxSlider
object s1147: TqxSlider
object s1148: TqxSlider
object s1149: TqxSlider
object s1150: TqxSlider
object s1151: TqxSlider
object s1152: TqxSlider
object s1153: TqxSlider
object s1154: TqxSlider
object s1155: TqxSlider
object s1156: TqxSlider
object s1157: TqxSlider
object s1158: TqxSlider
object s1159: TqxSlider
object s1160: TqxSlider
object s1161: TqxSlider
object s1162: TqxSlider
object s1163: TqxSlider
object s1164: TqxSlider
object s1165: TqxSlider
object s1166: TqxSlider
object s1167: TqxSlider
object s1168: TqxSlider
object s1169: TqxSlider
object s1170: TqxSlider
object s1171: TqxSlider
object s1172: TqxSlider
object s1173: TqxSlider
object s1174: TqxSlider
object s1175: TqxSlider
object s1176: TqxSlider
object s1177: TqxSlider
object s1178: TqxSlider
object s1179: TqxSlider
object s1180: TqxSlider
object s1181: TqxSlider
object s1182: TqxSlider
object s1183: TqxSlider
object s1184: TqxSlider
object s1185: TqxSlider
object s1186: TqxSlider
object s1187: TqxSlider
object s1188: TqxSlider
object s1189: TqxSlider
object s1190: TqxSlider
object s1191: TqxSlider
object s1192: TqxSlider
object s1193: TqxSlider
object s1194: TqxSlider
object s1195: TqxSlider
object s1196: TqxSlider
object s1197: TqxSlider
object s1198: TqxSlider
object s1199: TqxSlider
object s1200: TqxSlider
object s1201: TqxSlider
object s1202: TqxSlider
object s1203: TqxSlider
object s1204: TqxSlider
object s1205: TqxSlider
object s1206: TqxSlider
object s1207: TqxSlider
object s1208: TqxSlider
object s1209: TqxSlider
object s1210: TqxSlider
object s1211: TqxSlider
object s1212: TqxSlider
object s1213: TqxSlider
object s1214: TqxSlider
object s1215: TqxSlider
object s1216: TqxSlider
object s1217: TqxSlider
object s1218: TqxSlider
object s1219: TqxSlider
object s1220: TqxSlider
object s1221: TqxSlider
object s1222: TqxSlider
object s1223: TqxSlider
object s1224: TqxSlider
object s1225: TqxSlider
object s1226: TqxSlider
object s1227: TqxSlider
object s1228: TqxSlider
object s1229: TqxSlider
object s1230: TqxSlider
object s1231: TqxSlider
object s1232: TqxSlider
object s1233: TqxSlider
object s1234: TqxSlider
object s1235: TqxSlider
object s1236: TqxSlider
object s1237: TqxSlider
object s1238: TqxSlider
object s1239: TqxSlider
object s1240: TqxSlider
object s1241: TqxSlider
object s1242: TqxSlider
object s1243: TqxSlider
object s1244: TqxSlider
object s1245: TqxSlider
object s1246: TqxSlider
object s1247: TqxSlider
object s1248: TqxSlider
object s1249: TqxSlider
object s1250: TqxSlider
object s1251: TqxSlider
object s1252: TqxSlider
object s1253: TqxSlider
object s1254: TqxSlider
object s1255: TqxSlider
object s1256: TqxSlider
object s1257: TqxSlider
object s1258: TqxSlider
object s1259: TqxSlider
object s1260: TqxSlider
object s1261: TqxSlider
object s1262: TqxSlider
object s1263: TqxSlider
object s1264: TqxSlider
object s1265: TqxSlider
object s1266: TqxSlider
object s1267: TqxSlider
object s1268: TqxSlider
object s1269: TqxSlider
object s1270: TqxSlider
object s1271: TqxSlider
object s1272: TqxSlider
object s1273: TqxSlider
object s1274: TqxSlider
object s1275: TqxSlider
object s1276: TqxSlider
object s1277: TqxSlider
object s1278: TqxSlider
object s1279: TqxSlider
object s1280: TqxSlider
object s1281: TqxSlider
object s1282: TqxSlider
object s1283: TqxSlider
object s1284: TqxSlider
object s1285: TqxSlider
object s1286: TqxSlider
object s1287: TqxSlider
object s1288: TqxSlider
object s1289: TqxSlider
object s1290: TqxSlider
object s1291: TqxSlider
object s1292: TqxSlider
object s1293: TqxSlider
object s1294: TqxSlider
object s1295: TqxSlider
object s1296: TqxSlider
object s1297: TqxSlider
object s1298: TqxSlider
object s1299: TqxSlider
object s1300: TqxSlider
object s1301: TqxSlider
object s1302: TqxSlider
object s1303: TqxSlider
object s1304: TqxSlider
object s1305: TqxSlider
object s1306: TqxSlider
object s1307: TqxSlider
object s1308: TqxSlider
object s1309: TqxSlider
object s1310: TqxSlider
object s1311: TqxSlider
object s1312: TqxSlider
object s1313: TqxSlider
object s1314: TqxSlider
object s1315: TqxSlider
object s1316: TqxSlider
object s1317: TqxSlider
object s1318: TqxSlider
object s1319: TqxSlider
object s1320: TqxSlider
object s1321: TqxSlider
object s1322: TqxSlider
object s1323: TqxSlider
object s1324: TqxSlider
object s1325: TqxSlider
object s1326: TqxSlider
object s1327: TqxSlider
object s1328: TqxSlider
object s1329: TqxSlider
object s1330: TqxSlider
object s1331: TqxSlider
object s1332: TqxSlider
object s1333: TqxSlider
object s1334: TqxSlider
object s1335: TqxSlider
object s1336: TqxSlider
object s1337: TqxSlider
object s1338: TqxSlider
object s1339: TqxSlider
object s1340: TqxSlider
object s1341: TqxSlider
object s1342: TqxSlider
object s1343: TqxSlider
object s1344: TqxSlider
object s1345: TqxSlider
object s1346: TqxSlider
object s1347: TqxSlider
object s1348: TqxSlider
object s1349: TqxSlider
object s1350: TqxSlider
object s1351: TqxSlider
object s1352: TqxSlider
object s1353: TqxSlider
object s1354: TqxSlider
object s1355: TqxSlider
object s1356: TqxSlider
object s1357: TqxSlider
object s1358: TqxSlider
object s1359: TqxSlider
object s1360: TqxSlider
object s1361: TqxSlider
object s1362: TqxSlider
object s1363: TqxSlider
object s1364: TqxSlider
object s1365: TqxSlider
object s1366: TqxSlider
object s1367: TqxSlider
object s1368: TqxSlider
object s1369: TqxSlider
object s1370: TqxSlider
object s1371: TqxSlider
object s1372: TqxSlider
object s1373: TqxSlider
object s1374: TqxSlider
object s1375: TqxSlider
object s1376: TqxSlider
object s1377: TqxSlider
object s1378: TqxSlider
object s1379: TqxSlider
object s1380: TqxSlider
object s1381: TqxSlider
object s1382: TqxSlider
object s1383: TqxSlider
object s1384: TqxSlider
object s1385: TqxSlider
object s1386: TqxSlider
object s1387: TqxSlider
object s1388: TqxSlider
object s1389: TqxSlider
object s1390: TqxSlider
object s1391: TqxSlider
object s1392: TqxSlider
object s1393: TqxSlider
object s1394: TqxSlider
object s1395: TqxSlider
object s1396: TqxSlider
object s1397: TqxSlider
object s1398: TqxSlider
object s1399: TqxSlider
object s1400: TqxSlider
object s1401: TqxSlider
object s1402: TqxSlider
object s1403: TqxSlider
object s1404: TqxSlider
object s1405: TqxSlider
object s1406: TqxSlider
object s1407: TqxSlider
object s1408: TqxSlider
object s1409: TqxSlider
object s1410: TqxSlider
object s1411: TqxSlider
object s1412: TqxSlider
object s1413: TqxSlider
object s1414: TqxSlider
object s1415: TqxSlider
object s1416: TqxSlider
object s1417: TqxSlider
object s1418: TqxSlider
object s1419: TqxSlider
object s1420: TqxSlider
object s1421: TqxSlider
object s1422: TqxSlider
object s1423: TqxSlider
object s1424: TqxSlider
object s1425: TqxSlider
object s1426: TqxSlider
object s1427: TqxSlider
object s1428: TqxSlider
object s1429: TqxSlider
object s1430: TqxSlider
object s1431: TqxSlider
object s1432: TqxSlider
object s1433: TqxSlider
object s1434: TqxSlider
object s1435: TqxSlider
object s1436: TqxSlider
object s1437: TqxSlider
object s1438: TqxSlider
object s1439: TqxSlider
object s1440: TqxSlider
object s1441: TqxSlider
object s1442: TqxSlider
object s1443: TqxSlider
object s1444: TqxSlider
object s1445: TqxSlider
object s1446: TqxSlider
object s1447: TqxSlider
object s1448: TqxSlider
object s1449: TqxSlider
object s1450: TqxSlider
object s1451: TqxSlider
object s1452: TqxSlider
object s1453: TqxSlider
object s1454: TqxSlider
object s1455: TqxSlider
object s1456: TqxSlider
object s1457: TqxSlider
object s1458: TqxSlider
object s1459: TqxSlider
object s1460: TqxSlider
object s1461: TqxSlider
object s1462: TqxSlider
object s1463: TqxSlider
object s1464: TqxSlider
object s1465: TqxSlider
object s1466: TqxSlider
object s1467: TqxSlider
object s1468: TqxSlider
object s1469: TqxSlider
object s1470: TqxSlider
object s1471: TqxSlider
object s1472: TqxSlider
object s1473: TqxSlider
object s1474: TqxSlider
object s1475: TqxSlider
object s1476: TqxSlider
object s1477: TqxSlider
object s1478: TqxSlider
object s1479: TqxSlider
object s1480: TqxSlider
object s1481: TqxSlider
object s1482: TqxSlider
object s1483: TqxSlider
object s1484: TqxSlider
object s1485: TqxSlider
object s1486: TqxSlider
object s1487: TqxSlider
object s1488: TqxSlider
object s1489: TqxSlider
object s1490: TqxSlider
object s1491: TqxSlider
object s1492: TqxSlider
object s1493: TqxSlider
object s1494: TqxSlider
object s1495: TqxSlider
object s1496: TqxSlider
object s1497: TqxSlider
object s1498: TqxSlider
object s1499: TqxSlider
object s1500: TqxSlider
object s1501: TqxSlider
object s1502: TqxSlider
object s1503: TqxSlider
object s1504: TqxSlider
object s1505: TqxSlider
object s1506: TqxSlider
object s1507: TqxSlider
object s1508: TqxSlider
object s1509: TqxSlider
object s1510: TqxSlider
object s1511: TqxSlider
object s1512: TqxSlider
object s1513: TqxSlider
object s1514: TqxSlider
object s1515: TqxSlider
object s1516: TqxSlider
object s1517: TqxSlider
object s1518: TqxSlider
object s1519: TqxSlider
object s1520: TqxSlider
object s1521: TqxSlider
object s1522: TqxSlider
object s1523: TqxSlider
object s1524: TqxSlider
object s1525: TqxSlider
object s1526: TqxSlider
object s1527: TqxSlider
object s1528: TqxSlider
object s1529: TqxSlider
object s1530: TqxSlider
object s1531: TqxSlider
object s1532: TqxSlider
object s1533: TqxSlider
object s1534: TqxSlider
object s1535: TqxSlider
object s1536: TqxSlider
object s1537: TqxSlider
object s1538: TqxSlider
object s1539: TqxSlider
object s1540: TqxSlider
object s1541: TqxSlider
object s1542: TqxSlider
object s1543: TqxSlider
object s1544: TqxSlider
object s1545: TqxSlider
object s1546: TqxSlider
object s1547: TqxSlider
object s1548: TqxSlider
object s1549: TqxSlider
object s1550: TqxSlider
object s1551: TqxSlider
object s1552: TqxSlider
object s1553: TqxSlider
object s1554: TqxSlider
object s1555: TqxSlider
object s1556: TqxSlider
object s1557: TqxSlider
object s1558: TqxSlider
object s1559: TqxSlider
object s1560: TqxSlider
object s1561: TqxSlider
object s1562: TqxSlider
object s1563: TqxSlider
object s1564: TqxSlider
object s1565: TqxSlider
object s1566: TqxSlider
object s1567: TqxSlider
object s1568: TqxSlider
object s1569: TqxSlider
object s1570: TqxSlider
object s1571: TqxSlider
object s1572: TqxSlider
object s1573: TqxSlider
object s1574: TqxSlider
object s1575: TqxSlider
object s1576: TqxSlider
object s1577: TqxSlider
object s1578: TqxSlider
object s1579: TqxSlider
object s1580: TqxSlider
object s1581: TqxSlider
object s1582: TqxSlider
object s1583: TqxSlider
object s1584: TqxSlider
object s1585: TqxSlider
object s1586: TqxSlider
object s1587: TqxSlider
object s1588: TqxSlider
object s1589: TqxSlider
object s1590: TqxSlider
object s1591: TqxSlider
object s1592: TqxSlider
object s1593: TqxSlider
object s1594: TqxSlider
object s1595: TqxSlider
object s1596: TqxSlider
object s1597: TqxSlider
object s1598: TqxSlider
object s1599: TqxSlider
object s1600: TqxSlider
object s1601: TqxSlider
object s1602: TqxSlider
object s1603: TqxSlider
object s1604: TqxSlider
object s1605: TqxSlider
object s1606: TqxSlider
object s1607: TqxSlider
object s1608: TqxSlider
object s1609: TqxSlider
object s1610: TqxSlider
object s1611: TqxSlider
object s1612: TqxSlider
object s1613: TqxSlider
object s1614: TqxSlider
object s1615: TqxSlider
object s1616: TqxSlider
object s1617: TqxSlider
object s1618: TqxSlider
object s1619: TqxSlider
object s1620: TqxSlider
object s1621: TqxSlider
object s1622: TqxSlider
object s1623: TqxSlider
object s1624: TqxSlider
object s1625: TqxSlider
object s1626: TqxSlider
object s1627: TqxSlider
object s1628: TqxSlider
object s1629: TqxSlider
object s1630: TqxSlider
object s1631: TqxSlider
object s1632: TqxSlider
object s1633: TqxSlider
object s1634: TqxSlider
object s1635: TqxSlider
object s1636: TqxSlider
object s1637: TqxSlider
object s1638: TqxSlider
object s1639: TqxSlider
object s1640: TqxSlider
object s1641: TqxSlider
object s1642: TqxSlider
object s1643: TqxSlider
object s1644: TqxSlider
object s1645: TqxSlider
object s1646: TqxSlider
object s1647: TqxSlider
object s1648: TqxSlider
object s1649: TqxSlider
object s1650: TqxSlider
object s1651: TqxSlider
object s1652: TqxSlider
object s1653: TqxSlider
object s1654: TqxSlider
object s1655: TqxSlider
object s1656: TqxSlider
object s1657: TqxSlider
object s1658: TqxSlider
object s1659: TqxSlider
object s1660: TqxSlider
object s1661: TqxSlider
object s1662: TqxSlider
object s1663: TqxSlider
object s1664: TqxSlider
object s1665: TqxSlider
object s1666: TqxSlider
object s1667: TqxSlider
object s1668: TqxSlider
object s1669: TqxSlider
object s1670: TqxSlider
object s1671: TqxSlider
object s1672: TqxSlider
object s1673: TqxSlider
object s1674: TqxSlider
object s1675: TqxSlider
object s1676: TqxSlider
object s1677: TqxSlider
object s1678: TqxSlider
object s1679: TqxSlider
object s1680: TqxSlider
object s1681: TqxSlider
object s1682: TqxSlider
object s1683: TqxSlider
object s1684: TqxSlider
object s1685: TqxSlider
object s1686: TqxSlider
object s1687: TqxSlider
object s1688: TqxSlider
object s1689: TqxSlider
object s1690: TqxSlider
object s1691: TqxSlider
object s1692: TqxSlider
object s1693: TqxSlider
object s1694: TqxSlider
object s1695: TqxSlider
object s1696: TqxSlider
object s1697: TqxSlider
object s1698: TqxSlider
object s1699: TqxSlider
object s1700: TqxSlider
object s1701: TqxSlider
object s1702: TqxSlider
object s1703: TqxSlider
object s1704: TqxSlider
object s1705: TqxSlider
object s1706: TqxSlider
object s1707: TqxSlider
object s1708: TqxSlider
object s1709: TqxSlider
object s1710: TqxSlider
object s1711: TqxSlider
object s1712: TqxSlider
object s1713: TqxSlider
object s1714: TqxSlider
object s1715: TqxSlider
object s1716: TqxSlider
object s1717: TqxSlider
object s1718: TqxSlider
object s1719: TqxSlider
object s1720: TqxSlider
object s1721: TqxSlider
object s1722: TqxSlider
object s1723: TqxSlider
object s1724: TqxSlider
object s1725: TqxSlider
object s1726: TqxSlider
object s1727: TqxSlider
object s1728: TqxSlider
object s1729: TqxSlider
object s1730: TqxSlider
object s1731: TqxSlider
object s1732: TqxSlider
object s1733: TqxSlider
object s1734: TqxSlider
object s1735: TqxSlider
object s1736: TqxSlider
object s1737: TqxSlider
object s1738: TqxSlider
object s1739: TqxSlider
object s1740: TqxSlider
object s1741: TqxSlider
object s1742: TqxSlider
object s1743: TqxSlider
object s1744: TqxSlider
object s1745: TqxSlider
object s1746: TqxSlider
object s1747: TqxSlider
object s1748: TqxSlider
object s1749: TqxSlider
object s1750: TqxSlider
object s1751: TqxSlider
object s1752: TqxSlider
object s1753: TqxSlider
object s1754: TqxSlider
object s1755: TqxSlider
object s1756: TqxSlider
object s1757: TqxSlider
object s1758: TqxSlider
object s1759: TqxSlider
object s1760: TqxSlider
object s1761: TqxSlider
object s1762: TqxSlider
object s1763: TqxSlider
object s1764: TqxSlider
object s1765: TqxSlider
object s1766: TqxSlider
object s1767: TqxSlider
object s1768: TqxSlider
object s1769: TqxSlider
object s1770: TqxSlider
object s1771: TqxSlider
object s1772: TqxSlider
object s1773: TqxSlider
object s1774: TqxSlider
object s1775: TqxSlider
object s1776: TqxSlider
object s1777: TqxSlider
object s1778: TqxSlider
object s1779: TqxSlider
object s1780: TqxSlider
object s1781: TqxSlider
object s1782: TqxSlider
object s1783: TqxSlider
object s1784: TqxSlider
object s1785: TqxSlider
object s1786: TqxSlider
object s1787: TqxSlider
object s1788: TqxSlider
object s1789: TqxSlider
object s1790: TqxSlider
object s1791: TqxSlider
object s1792: TqxSlider
object s1793: TqxSlider
object s1794: TqxSlider
object s1795: TqxSlider
object s1796: TqxSlider
object s1797: TqxSlider
object s1798: TqxSlider
object s1799: TqxSlider
object s1800: TqxSlider
object s1801: TqxSlider
object s1802: TqxSlider
object s1803: TqxSlider
object s1804: TqxSlider
object s1805: TqxSlider
object s1806: TqxSlider
object s1807: TqxSlider
object s1808: TqxSlider
object s1809: TqxSlider
object s1810: TqxSlider
object s1811: TqxSlider
object s1812: TqxSlider
object s1813: TqxSlider
object s1814: TqxSlider
object s1815: TqxSlider
object s1816: TqxSlider
object s1817: TqxSlider
object s1818: TqxSlider
object s1819: TqxSlider
object s1820: TqxSlider
object s1821: TqxSlider
object s1822: TqxSlider
object s1823: TqxSlider
object s1824: TqxSlider
object s1825: TqxSlider
object s1826: TqxSlider
object s1827: TqxSlider
object s1828: TqxSlider
object s1829: TqxSlider
object s1830: TqxSlider
object s1831: TqxSlider
object s1832: TqxSlider
object s1833: TqxSlider
object s1834: TqxSlider
object s1835: TqxSlider
object s1836: TqxSlider
object s1837: TqxSlider
object s1838: TqxSlider
object s1839: TqxSlider
object s1840: TqxSlider
object s1841: TqxSlider
object s1842: TqxSlider
object s1843: TqxSlider
object s1844: TqxSlider
object s1845: TqxSlider
object s1846: TqxSlider
object s1847: TqxSlider
object s1848: TqxSlider
object s1849: TqxSlider
object s1850: TqxSlider
object s1851: TqxSlider
object s1852: TqxSlider
object s1853: TqxSlider
object s1854: TqxSlider
object s1855: TqxSlider
object s1856: TqxSlider
object s1857: TqxSlider
object s1858: TqxSlider
object s1859: TqxSlider
object s1860: TqxSlider
object s1861: TqxSlider
object s1862: TqxSlider
object s1863: TqxSlider
object s1864: TqxSlider
object s1865: TqxSlider
object s1866: TqxSlider
object s1867: TqxSlider
object s1868: TqxSlider
object s1869: TqxSlider
object s1870: TqxSlider
object s1871: TqxSlider
object s1872: TqxSlider
object s1873: TqxSlider
object s1874: TqxSlider
object s1875: TqxSlider
object s1876: TqxSlider
object s1877: TqxSlider
object s1878: TqxSlider
object s1879: TqxSlider
object s1880: TqxSlider
object s1881: TqxSlider
object s1882: TqxSlider
object s1883: TqxSlider
object s1884: TqxSlider
object s1885: TqxSlider
object s1886: TqxSlider
object s1887: TqxSlider
object s1888: TqxSlider
object s1889: TqxSlider
object s1890: TqxSlider
object s1891: TqxSlider
object s1892: TqxSlider
object s1893: TqxSlider
object s1894: TqxSlider
object s1895: TqxSlider
object s1896: TqxSlider
object s1897: TqxSlider
object s1898: TqxSlider
object s1899: TqxSlider
object s1900: TqxSlider
object s1901: TqxSlider
object s1902: TqxSlider
object s1903: TqxSlider
object s1904: TqxSlider
object s1905: TqxSlider
object s1906: TqxSlider
object s1907: TqxSlider
object s1908: TqxSlider
object s1909: TqxSlider
object s1910: TqxSlider
object s1911: TqxSlider
object s1912: TqxSlider
object s1913: TqxSlider
object s1914: TqxSlider
object s1915: TqxSlider
object s1916: TqxSlider
object s1917: TqxSlider
object s1918: TqxSlider
object s1919: TqxSlider
object s1920: TqxSlider
object s1921: TqxSlider
object s1922: TqxSlider
object s1923: TqxSlider
object s1924: TqxSlider
object s1925: TqxSlider
object s1926: TqxSlider
object s1927: TqxSlider
object s1928: TqxSlider
object s1929: TqxSlider
object s1930: TqxSlider
object s1931: TqxSlider
object s1932: TqxSlider
object s1933: TqxSlider
object s1934: TqxSlider
object s1935: TqxSlider
object s1936: TqxSlider
object s1937: TqxSlider
object s1938: TqxSlider
object s1939: TqxSlider
object s1940: TqxSlider
object s1941: TqxSlider
object s1942: TqxSlider
object s1943: TqxSlider
object s1944: TqxSlider
object s1945: TqxSlider
object s1946: TqxSlider
object s1947: TqxSlider
object s1948: TqxSlider
object s1949: TqxSlider
object s1950: TqxSlider
object s1951: TqxSlider
object s1952: TqxSlider
object s1953: TqxSlider
object s1954: TqxSlider
object s1955: TqxSlider
object s1956: TqxSlider
object s1957: TqxSlider
object s1958: TqxSlider
object s1959: TqxSlider
object s1960: TqxSlider
object s1961: TqxSlider
object s1962: TqxSlider
object s1963: TqxSlider
object s1964: TqxSlider
object s1965: TqxSlider
object s1966: TqxSlider
object s1967: TqxSlider
object s1968: TqxSlider
object s1969: TqxSlider
object s1970: TqxSlider
object s1971: TqxSlider
object s1972: TqxSlider
object s1973: TqxSlider
object s1974: TqxSlider
object s1975: TqxSlider
object s1976: TqxSlider
object s1977: TqxSlider
object s1978: TqxSlider
object s1979: TqxSlider
object s1980: TqxSlider
object s1981: TqxSlider
object s1982: TqxSlider
object s1983: TqxSlider
object s1984: TqxSlider
object s1985: TqxSlider
object s1986: TqxSlider
object s1987: TqxSlider
object s1988: TqxSlider
object s1989: TqxSlider
object s1990: TqxSlider
object s1991: TqxSlider
object s1992: TqxSlider
object s1993: TqxSlider
object s1994: TqxSlider
object s1995: TqxSlider
object s1996: TqxSlider
object s1997: TqxSlider
object s1998: TqxSlider
object s1999: TqxSlider
object s2000: TqxSlider
object s2001: TqxSlider
object s2002: TqxSlider
object s2003: TqxSlider
object s2004: TqxSlider
object s2005: TqxSlider
object s2006: TqxSlider
object s2007: TqxSlider
object s2008: TqxSlider
object s2009: TqxSlider
object s2010: TqxSlider
object s2011: TqxSlider
object s2012: TqxSlider
object s2013: TqxSlider
object s2014: TqxSlider
object s2015: TqxSlider
object s2016: TqxSlider
object s2017: TqxSlider
object s2018: TqxSlider
object s2019: TqxSlider
object s2020: TqxSlider
object s2021: TqxSlider
object s2022: TqxSlider
object s2023: TqxSlider
object s2024: TqxSlider
object s2025: TqxSlider
object s2026: TqxSlider
object s2027: TqxSlider
object s2028: TqxSlider
object s2029: TqxSlider
object s2030: TqxSlider
object s2031: TqxSlider
object s2032: TqxSlider
object s2033: TqxSlider
object s2034: TqxSlider
object s2035: TqxSlider
object s2036: TqxSlider
object s2037: TqxSlider
object s2038: TqxSlider
object s2039: TqxSlider
object s2040: TqxSlider
object s2041: TqxSlider
object s2042: TqxSlider
object s2043: TqxSlider
object s2044: TqxSlider
object s2045: TqxSlider
object s2046: TqxSlider
object s2047: TqxSlider
object s2048: TqxSlider
object s2049: TqxSlider
object s2050: TqxSlider
object s2051: TqxSlider
object s2052: TqxSlider
object s2053: TqxSlider
object s2054: TqxSlider
object s2055: TqxSlider
object s2056: TqxSlider
object s2057: TqxSlider
object s2058: TqxSlider
object s2059: TqxSlider
object s2060: TqxSlider
object s2061: TqxSlider
object s2062: TqxSlider
object s2063: TqxSlider
object s2064: TqxSlider
object s2065: TqxSlider
object s2066: TqxSlider
object s2067: TqxSlider
object s2068: TqxSlider
object s2069: TqxSlider
object s2070: TqxSlider
object s2071: TqxSlider
object s2072: TqxSlider
object s2073: TqxSlider
object s2074: TqxSlider
object s2075: TqxSlider
object s2076: TqxSlider
object s2077: TqxSlider
object s2078: TqxSlider
object s2079: TqxSlider
object s2080: TqxSlider
object s2081: TqxSlider
object s2082: TqxSlider
object s2083: TqxSlider
object s2084: TqxSlider
object s2085: TqxSlider
object s2086: TqxSlider
object s2087: TqxSlider
object s2088: TqxSlider
object s2089: TqxSlider
object s2090: TqxSlider
object s2091: TqxSlider
object s2092: TqxSlider
object s2093: TqxSlider
object s2094: TqxSlider
object s2095: TqxSlider
object s2096: TqxSlider
object s2097: TqxSlider
object s2098: TqxSlider
object s2099: TqxSlider
object s2100: TqxSlider
object s2101: TqxSlider
object s2102: TqxSlider
object s2103: TqxSlider
object s2104: TqxSlider
object s2105: TqxSlider
object s2106: TqxSlider
object s2107: TqxSlider
object s2108: TqxSlider
object s2109: TqxSlider
object s2110: TqxSlider
object s2111: TqxSlider
object s2112: TqxSlider
object s2113: TqxSlider
object s2114: TqxSlider
object s2115: TqxSlider
object s2116: TqxSlider
object s2117: TqxSlider
object s2118: TqxSlider
object s2119: TqxSlider
object s2120: TqxSlider
object s2121: TqxSlider
object s2122: TqxSlider
object s2123: TqxSlider
object s2124: TqxSlider
object s2125: TqxSlider
object s2126: TqxSlider
object s2127: TqxSlider
object s2128: TqxSlider
object s2129: TqxSlider
object s2130: TqxSlider
object s2131: TqxSlider
object s2132: TqxSlider
object s2133: TqxSlider
object s2134: TqxSlider
object s2135: TqxSlider
object s2136: TqxSlider
object s2137: TqxSlider
object s2138: TqxSlider
object s2139: TqxSlider
object s2140: TqxSlider
object s2141: TqxSlider
object s2142: TqxSlider
object s2143: TqxSlider
object s2144: TqxSlider
object s2145: TqxSlider
object s2146: TqxSlider
object s2147: TqxSlider
object s2148: TqxSlider
object s2149: TqxSlider
object s2150: TqxSlider
object s2151: TqxSlider
object s2152: TqxSlider
object s2153: TqxSlider
object s2154: TqxSlider
object s2155: TqxSlider
object s2156: TqxSlider
object s2157: TqxSlider
object s2158: TqxSlider
object s2159: TqxSlider
object s2160: TqxSlider
object s2161: TqxSlider
object s2162: TqxSlider
object s2163: TqxSlider
object s2164: TqxSlider
object s2165: TqxSlider
object s2166: TqxSlider
object s2167: TqxSlider
object s2168: TqxSlider
object s2169: TqxSlider
object s2170: TqxSlider
object s2171: TqxSlider
object s2172: TqxSlider
object s2173: TqxSlider
object s2174: TqxSlider
object s2175: TqxSlider
object s2176: TqxSlider
object s2177: TqxSlider
object s2178: TqxSlider
object s2179: TqxSlider
object s2180: TqxSlider
object s2181: TqxSlider
object s2182: TqxSlider
object s2183: TqxSlider
object s2184: TqxSlider
object s2185: TqxSlider
object s2186: TqxSlider
object s2187: TqxSlider
object s2188: TqxSlider
object s2189: TqxSlider
object s2190: TqxSlider
object s2191: TqxSlider
object s2192: TqxSlider
object s2193: TqxSlider
object s2194: TqxSlider
object s2195: TqxSlider
object s2196: TqxSlider
object s2197: TqxSlider
object s2198: TqxSlider
object s2199: TqxSlider
object s2200: TqxSlider
object s2201: TqxSlider
object s2202: TqxSlider
object s2203: TqxSlider
object s2204: TqxSlider
object s2205: TqxSlider
object s2206: TqxSlider
object s2207: TqxSlider
object s2208: TqxSlider
object s2209: TqxSlider
object s2210: TqxSlider
object s2211: TqxSlider
object s2212: TqxSlider
object s2213: TqxSlider
object s2214: TqxSlider
object s2215: TqxSlider
object s2216: TqxSlider
object s2217: TqxSlider
object s2218: TqxSlider
object s2219: TqxSlider
object s2220: TqxSlider
object s2221: TqxSlider
object s2222: TqxSlider
object s2223: TqxSlider
object s2224: TqxSlider
object s2225: TqxSlider
object s2226: TqxSlider
object s2227: TqxSlider
object s2228: TqxSlider
object s2229: TqxSlider
object s2230: TqxSlider
object s2231: TqxSlider
object s2232: TqxSlider
object s2233: TqxSlider
object s2234: TqxSlider
object s2235: TqxSlider
object s2236: TqxSlider
object s2237: TqxSlider
object s2238: TqxSlider
object s2239: TqxSlider
object s2240: TqxSlider
object s2241: TqxSlider
object s2242: TqxSlider
object s2243: TqxSlider
object s2244: TqxSlider
object s2245: TqxSlider
object s2246: TqxSlider
object s2247: TqxSlider
object s2248: TqxSlider
object s2249: TqxSlider
object s2250: TqxSlider
object s2251: TqxSlider
object s2252: TqxSlider
object s2253: TqxSlider
object s2254: TqxSlider
object s2255: TqxSlider
object s2256: TqxSlider
object s2257: TqxSlider
object s2258: TqxSlider
object s2259: TqxSlider
object s2260: TqxSlider
object s2261: TqxSlider
object s2262: TqxSlider
object s2263: TqxSlider
object s2264: TqxSlider
object s2265: TqxSlider
object s2266: TqxSlider
object s2267: TqxSlider
object s2268: TqxSlider
object s2269: TqxSlider
object s2270: TqxSlider
object s2271: TqxSlider
object s2272: TqxSlider
object s2273: TqxSlider
object s2274: TqxSlider
object s2275: TqxSlider
object s2276: TqxSlider
object s2277: TqxSlider
object s2278: TqxSlider
object s2279: TqxSlider
object s2280: TqxSlider
object s2281: TqxSlider
object s2282: TqxSlider
object s2283: TqxSlider
object s2284: TqxSlider
object s2285: TqxSlider
object s2286: TqxSlider
object s2287: TqxSlider
object s2288: TqxSlider
object s2289: TqxSlider
object s2290: TqxSlider
object s2291: TqxSlider
object s2292: TqxSlider
object s2293: TqxSlider
object s2294: TqxSlider
object s2295: TqxSlider
object s2296: TqxSlider
object s2297: TqxSlider
object s2298: TqxSlider
object s2299: TqxSlider
object s2300: TqxSlider
object s2301: TqxSlider
object s2302: TqxSlider
object s2303: TqxSlider
object s2304: TqxSlider
object s2305: TqxSlider
object s2306: TqxSlider
object s2307: TqxSlider
object s2308: TqxSlider
object s2309: TqxSlider
object s2310: TqxSlider
object s2311: TqxSlider
object s2312: TqxSlider
object s2313: TqxSlider
object s2314: TqxSlider
object s2315: TqxSlider
object s2316: TqxSlider
object s2317: TqxSlider
object s2318: TqxSlider
object s2319: TqxSlider
object s2320: TqxSlider
object s2321: TqxSlider
object s2322: TqxSlider
object s2323: TqxSlider
object s2324: TqxSlider
object s2325: TqxSlider
object s2326: TqxSlider
object s2327: TqxSlider
object s2328: TqxSlider
object s2329: TqxSlider
object s2330: TqxSlider
object s2331: TqxSlider
object s2332: TqxSlider
object s2333: TqxSlider
object s2334: TqxSlider
object s2335: TqxSlider
object s2336: TqxSlider
object s2337: TqxSlider
object s2338: TqxSlider
object s2339: TqxSlider
object s2340: TqxSlider
object s2341: TqxSlider
object s2342: TqxSlider
object s2343: TqxSlider
object s2344: TqxSlider
object s2345: TqxSlider
object s2346: TqxSlider
object s2347: TqxSlider
object s2348: TqxSlider
object s2349: TqxSlider
object s2350: TqxSlider
object s2351: TqxSlider
object s2352: TqxSlider
object s2353: TqxSlider
object s2354: TqxSlider
object s2355: TqxSlider
object s2356: TqxSlider
object s2357: TqxSlider
object s2358: TqxSlider
object s2359: TqxSlider
object s2360: TqxSlider
object s2361: TqxSlider
object s2362: TqxSlider
object s2363: TqxSlider
object s2364: TqxSlider
object s2365: TqxSlider
object s2366: TqxSlider
object s2367: TqxSlider
object s2368: TqxSlider
object s2369: TqxSlider
object s2370: TqxSlider
object s2371: TqxSlider
object s2372: TqxSlider
object s2373: TqxSlider
object s2374: TqxSlider
object s2375: TqxSlider
object s2376: TqxSlider
object s2377: TqxSlider
object s2378: TqxSlider
object s2379: TqxSlider
object s2380: TqxSlider
object s2381: TqxSlider
object s2382: TqxSlider
object s2383: TqxSlider
object s2384: TqxSlider
object s2385: TqxSlider
object s2386: TqxSlider
object s2387: TqxSlider
object s2388: TqxSlider
object s2389: TqxSlider
object s2390: TqxSlider
object s2391: TqxSlider
object s2392: TqxSlider
object s2393: TqxSlider
object s2394: TqxSlider
object s2395: TqxSlider
object s2396: TqxSlider
object s2397: TqxSlider
object s2398: TqxSlider
object s2399: TqxSlider
object s2400: TqxSlider
object s2401: TqxSlider
object s2402: TqxSlider
object s2403: TqxSlider
object s2404: TqxSlider
object s2405: TqxSlider
object s2406: TqxSlider
object s2407: TqxSlider
object s2408: TqxSlider
object s2409: TqxSlider
object s2410: TqxSlider
object s2411: TqxSlider
object s2412: TqxSlider
object s2413: TqxSlider
object s2414: TqxSlider
object s2415: TqxSlider
object s2416: TqxSlider
object s2417: TqxSlider
object s2418: TqxSlider
object s2419: TqxSlider
object s2420: TqxSlider
object s2421: TqxSlider
object s2422: TqxSlider
object s2423: TqxSlider
object s2424: TqxSlider
object s2425: TqxSlider
object s2426: TqxSlider
object s2427: TqxSlider
object s2428: TqxSlider
object s2429: TqxSlider
object s2430: TqxSlider
object s2431: TqxSlider
object s2432: TqxSlider
object s2433: TqxSlider
object s2434: TqxSlider
object s2435: TqxSlider
object s2436: TqxSlider
object s2437: TqxSlider
object s2438: TqxSlider
object s2439: TqxSlider
object s2440: TqxSlider
object s2441: TqxSlider
object s2442: TqxSlider
object s2443: TqxSlider
object s2444: TqxSlider
object s2445: TqxSlider
object s2446: TqxSlider
object s2447: TqxSlider
object s2448: TqxSlider
object s2449: TqxSlider
object s2450: TqxSlider
object s2451: TqxSlider
object s2452: TqxSlider
object s2453: TqxSlider
object s2454: TqxSlider
object s2455: TqxSlider
object s2456: TqxSlider
object s2457: TqxSlider
object s2458: TqxSlider
object s2459: TqxSlider
object s2460: TqxSlider
object s2461: TqxSlider
object s2462: TqxSlider
object s2463: TqxSlider
object s2464: TqxSlider
object s2465: TqxSlider
object s2466: TqxSlider
object s2467: TqxSlider
object s2468: TqxSlider
object s2469: TqxSlider
object s2470: TqxSlider
object s2471: TqxSlider
object s2472: TqxSlider
object s2473: TqxSlider
object s2474: TqxSlider
object s2475: TqxSlider
object s2476: TqxSlider
object s2477: TqxSlider
object s2478: TqxSlider
object s2479: TqxSlider
object s2480: TqxSlider
object s2481: TqxSlider
object s2482: TqxSlider
object s2483: TqxSlider
object s2484: TqxSlider
object s2485: TqxSlider
object s2486: TqxSlider
object s2487: TqxSlider
object s2488: TqxSlider
object s2489: TqxSlider
object s2490: TqxSlider
object s2491: TqxSlider
object s2492: TqxSlider
object s2493: TqxSlider
object s2494: TqxSlider
object s2495: TqxSlider
object s2496: TqxSlider
object s2497: TqxSlider
object s2498: TqxSlider
object s2499: TqxSlider
object s2500: TqxSlider
object s2501: TqxSlider
object s2502: TqxSlider
object s2503: TqxSlider
object s2504: TqxSlider
object s2505: TqxSlider
object s2506: TqxSlider
object s2507: TqxSlider
object s2508: TqxSlider
object s2509: TqxSlider
object s2510: TqxSlider
object s2511: TqxSlider
object s2512: TqxSlider
object s2513: TqxSlider
object s2514: TqxSlider
object s2515: TqxSlider
object s2516: TqxSlider
object s2517: TqxSlider
object s2518: TqxSlider
object s2519: TqxSlider
object s2520: TqxSlider
object s2521: TqxSlider
object s2522: TqxSlider
object s2523: TqxSlider
object s2524: TqxSlider
object s2525: TqxSlider
object s2526: TqxSlider
object s2527: TqxSlider
object s2528: TqxSlider
object s2529: TqxSlider
object s2530: TqxSlider
object s2531: TqxSlider
object s2532: TqxSlider
object s2533: TqxSlider
object s2534: TqxSlider
object s2535: TqxSlider
object s2536: TqxSlider
object s2537: TqxSlider
object s2538: TqxSlider
object s2539: TqxSlider
object s2540: TqxSlider
object s2541: TqxSlider
object s2542: TqxSlider
object s2543: TqxSlider
object s2544: TqxSlider
object s2545: TqxSlider
object s2546: TqxSlider
object s2547: TqxSlider
object s2548: TqxSlider
object s2549: TqxSlider
object s2550: TqxSlider
object s2551: TqxSlider
object s2552: TqxSlider
object s2553: TqxSlider
object s2554: TqxSlider
object s2555: TqxSlider
object s2556: TqxSlider
object s2557: TqxSlider
object s2558: TqxSlider
object s2559: TqxSlider
object s2560: TqxSlider
object s2561: TqxSlider
object s2562: TqxSlider
object s2563: TqxSlider
object s2564: TqxSlider
object s2565: TqxSlider
object s2566: TqxSlider
object s2567: TqxSlider
object s2568: TqxSlider
object s2569: TqxSlider
object s2570: TqxSlider
object s2571: TqxSlider
object s2572: TqxSlider
object s2573: TqxSlider
object s2574: TqxSlider
object s2575: TqxSlider
object s2576: TqxSlider
object s2577: TqxSlider
object s2578: TqxSlider
object s2579: TqxSlider
object s2580: TqxSlider
object s2581: TqxSlider
object s2582: TqxSlider
object s2583: TqxSlider
object s2584: TqxSlider
object s2585: TqxSlider
object s2586: TqxSlider
object s2587: TqxSlider
object s2588: TqxSlider
object s2589: TqxSlider
object s2590: TqxSlider
object s2591: TqxSlider
object s2592: TqxSlider
object s2593: TqxSlider
object s2594: TqxSlider
object s2595: TqxSlider
object s2596: TqxSlider
object s2597: TqxSlider
object s2598: TqxSlider
object s2599: TqxSlider
object s2600: TqxSlider
object s2601: TqxSlider
object s2602: TqxSlider
object s2603: TqxSlider
object s2604: TqxSlider
object s2605: TqxSlider
object s2606: TqxSlider
object s2607: TqxSlider
object s2608: TqxSlider
object s2609: TqxSlider
object s2610: TqxSlider
object s2611: TqxSlider
object s2612: TqxSlider
object s2613: TqxSlider
object s2614: TqxSlider
object s2615: TqxSlider
object s2616: TqxSlider
object s2617: TqxSlider
object s2618: TqxSlider
object s2619: TqxSlider
object s2620: TqxSlider
object s2621: TqxSlider
object s2622: TqxSlider
object s2623: TqxSlider
object s2624: TqxSlider
object s2625: TqxSlider
object s2626: TqxSlider
object s2627: TqxSlider
object s2628: TqxSlider
object s2629: TqxSlider
object s2630: TqxSlider
object s2631: TqxSlider
object s2632: TqxSlider
object s2633: TqxSlider
object s2634: TqxSlider
object s2635: TqxSlider
object s2636: TqxSlider
object s2637: TqxSlider
object s2638: TqxSlider
object s2639: TqxSlider
object s2640: TqxSlider
object s2641: TqxSlider
object s2642: TqxSlider
object s2643: TqxSlider
object s2644: TqxSlider
object s2645: TqxSlider
object s2646: TqxSlider
object s2647: TqxSlider
object s2648: TqxSlider
object s2649: TqxSlider
object s2650: TqxSlider
object s2651: TqxSlider
object s2652: TqxSlider
object s2653: TqxSlider
object s2654: TqxSlider
object s2655: TqxSlider
object s2656: TqxSlider
object s2657: TqxSlider
object s2658: TqxSlider
object s2659: TqxSlider
object s2660: TqxSlider
object s2661: TqxSlider
object s2662: TqxSlider
object s2663: TqxSlider
object s2664: TqxSlider
object s2665: TqxSlider
object s2666: TqxSlider
object s2667: TqxSlider
object s2668: TqxSlider
object s2669: TqxSlider
object s2670: TqxSlider
object s2671: TqxSlider
object s2672: TqxSlider
object s2673: TqxSlider
object s2674: TqxSlider
object s2675: TqxSlider
object s2676: TqxSlider
object s2677: TqxSlider
object s2678: TqxSlider
object s2679: TqxSlider
object s2680: TqxSlider
object s2681: TqxSlider
object s2682: TqxSlider
object s2683: TqxSlider
object s2684: TqxSlider
object s2685: TqxSlider
object s2686: TqxSlider
object s2687: TqxSlider
object s2688: TqxSlider
object s2689: TqxSlider
object s2690: TqxSlider
object s2691: TqxSlider
object s2692: TqxSlider
object s2693: TqxSlider
object s2694: TqxSlider
object s2695: TqxSlider
object s2696: TqxSlider
object s2697: TqxSlider
object s2698: TqxSlider
object s2699: TqxSlider
object s2700: TqxSlider
object s2701: TqxSlider
object s2702: TqxSlider
object s2703: TqxSlider
object s2704: TqxSlider
object s2705: TqxSlider
object s2706: TqxSlider
object s2707: TqxSlider
object s2708: TqxSlider
object s2709: TqxSlider
object s2710: TqxSlider
object s2711: TqxSlider
object s2712: TqxSlider
object s2713: TqxSlider
object s2714: TqxSlider
object s2715: TqxSlider
object s2716: TqxSlider
object s2717: TqxSlider
object s2718: TqxSlider
object s2719: TqxSlider
object s2720: TqxSlider
object s2721: TqxSlider
object s2722: TqxSlider
object s2723: TqxSlider
object s2724: TqxSlider
object s2725: TqxSlider
object s2726: TqxSlider
object s2727: TqxSlider
object s2728: TqxSlider
object s2729: TqxSlider
object s2730: TqxSlider
object s2731: TqxSlider
object s2732: TqxSlider
object s2733: TqxSlider
object s2734: TqxSlider
object s2735: TqxSlider
object s2736: TqxSlider
object s2737: TqxSlider
object s2738: TqxSlider
object s2739: TqxSlider
object s2740: TqxSlider
object s2741: TqxSlider
object s2742: TqxSlider
object s2743: TqxSlider
object s2744: TqxSlider
object s2745: TqxSlider
object s2746: TqxSlider
object s2747: TqxSlider
object s2748: TqxSlider
object s2749: TqxSlider
object s2750: TqxSlider
object s2751: TqxSlider
object s2752: TqxSlider
object s2753: TqxSlider
object s2754: TqxSlider
object s2755: TqxSlider
object s2756: TqxSlider
object s2757: TqxSlider
object s2758: TqxSlider
object s2759: TqxSlider
object s2760: TqxSlider
object s2761: TqxSlider
object s2762: TqxSlider
object s2763: TqxSlider
object s2764: TqxSlider
object s2765: TqxSlider
object s2766: TqxSlider
object s2767: TqxSlider
object s2768: TqxSlider
object s2769: TqxSlider
object s2770: TqxSlider
object s2771: TqxSlider
object s2772: TqxSlider
object s2773: TqxSlider
object s2774: TqxSlider
object s2775: TqxSlider
object s2776: TqxSlider
object s2777: TqxSlider
object s2778: TqxSlider
object s2779: TqxSlider
object s2780: TqxSlider
object s2781: TqxSlider
object s2782: TqxSlider
object s2783: TqxSlider
object s2784: TqxSlider
object s2785: TqxSlider
object s2786: TqxSlider
object s2787: TqxSlider
object s2788: TqxSlider
object s2789: TqxSlider
object s2790: TqxSlider
object s2791: TqxSlider
object s2792: TqxSlider
object s2793: TqxSlider
object s2794: TqxSlider
object s2795: TqxSlider
object s2796: TqxSlider
object s2797: TqxSlider
object s2798: TqxSlider
object s2799: TqxSlider
object s2800: TqxSlider
object s2801: TqxSlider
object s2802: TqxSlider
object s2803: TqxSlider
object s2804: TqxSlider
object s2805: TqxSlider
object s2806: TqxSlider
object s2807: TqxSlider
object s2808: TqxSlider
object s2809: TqxSlider
object s2810: TqxSlider
object s2811: TqxSlider
object s2812: TqxSlider
object s2813: TqxSlider
object s2814: TqxSlider
object s2815: TqxSlider
object s2816: TqxSlider
object s2817: TqxSlider
object s2818: TqxSlider
object s2819: TqxSlider
object s2820: TqxSlider
object s2821: TqxSlider
object s2822: TqxSlider
object s2823: TqxSlider
object s2824: TqxSlider
object s2825: TqxSlider
object s2826: TqxSlider
object s2827: TqxSlider
object s2828: TqxSlider
object s2829: TqxSlider
object s2830: TqxSlider
object s2831: TqxSlider
object s2832: TqxSlider
object s2833: TqxSlider
object s2834: TqxSlider
object s2835: TqxSlider
object s2836: TqxSlider
object s2837: TqxSlider
object s2838: TqxSlider
object s2839: TqxSlider
object s2840: TqxSlider
object s2841: TqxSlider
object s2842: TqxSlider
object s2843: TqxSlider
object s2844: TqxSlider
object s2845: TqxSlider
object s2846: TqxSlider
object s2847: TqxSlider
object s2848: TqxSlider
object s2849: TqxSlider
object s2850: TqxSlider
object s2851: TqxSlider
object s2852: TqxSlider
object s2853: TqxSlider
object s2854: TqxSlider
object s2855: TqxSlider
object s2856: TqxSlider
object s2857: TqxSlider
object s2858: TqxSlider
object s2859: TqxSlider
object s2860: TqxSlider
object s2861: TqxSlider
object s2862: TqxSlider
object s2863: TqxSlider
object s2864: TqxSlider
object s2865: TqxSlider
object s2866: TqxSlider
object s2867: TqxSlider
object s2868: TqxSlider
object s2869: TqxSlider
object s2870: TqxSlider
object s2871: TqxSlider
object s2872: TqxSlider
object s2873: TqxSlider
object s2874: TqxSlider
object s2875: TqxSlider
object s2876: TqxSlider
object s2877: TqxSlider
object s2878: TqxSlider
object s2879: TqxSlider
object s2880: TqxSlider
object s2881: TqxSlider
object s2882: TqxSlider
object s2883: TqxSlider
object s2884: TqxSlider
object s2885: TqxSlider
object s2886: TqxSlider
object s2887: TqxSlider
object s2888: TqxSlider
object s2889: TqxSlider
object s2890: TqxSlider
object s2891: TqxSlider
object s2892: TqxSlider
object s2893: TqxSlider
object s2894: TqxSlider
object s2895: TqxSlider
object s2896: TqxSlider
object s2897: TqxSlider
object s2898: TqxSlider
object s2899: TqxSlider
object s2900: TqxSlider
object s2901: TqxSlider
object s2902: TqxSlider
object s2903: TqxSlider
object s2904: TqxSlider
object s2905: TqxSlider
object s2906: TqxSlider
object s2907: TqxSlider
object s2908: TqxSlider
object s2909: TqxSlider
object s2910: TqxSlider
object s2911: TqxSlider
object s2912: TqxSlider
object s2913: TqxSlider
object s2914: TqxSlider
object s2915: TqxSlider
object s2916: TqxSlider
object s2917: TqxSlider
object s2918: TqxSlider
object s2919: TqxSlider
object s2920: TqxSlider
object s2921: TqxSlider
object s2922: TqxSlider
object s2923: TqxSlider
object s2924: TqxSlider
object s2925: TqxSlider
object s2926: TqxSlider
object s2927: TqxSlider
object s2928: TqxSlider
object s2929: TqxSlider
object s2930: TqxSlider
object s2931: TqxSlider
object s2932: TqxSlider
object s2933: TqxSlider
object s2934: TqxSlider
object s2935: TqxSlider
object s2936: TqxSlider
object s2937: TqxSlider
object s2938: TqxSlider
object s2939: TqxSlider
object s2940: TqxSlider
object s2941: TqxSlider
object s2942: TqxSlider
object s2943: TqxSlider
object s2944: TqxSlider
object s2945: TqxSlider
object s2946: TqxSlider
object s2947: TqxSlider
object s2948: TqxSlider
object s2949: TqxSlider
object s2950: TqxSlider
object s2951: TqxSlider
object s2952: TqxSlider
object s2953: TqxSlider
object s2954: TqxSlider
object s2955: TqxSlider
object s2956: TqxSlider
object s2957: TqxSlider
object s2958: TqxSlider
object s2959: TqxSlider
object s2960: TqxSlider
object s2961: TqxSlider
object s2962: TqxSlider
object s2963: TqxSlider
object s2964: TqxSlider
object s2965: TqxSlider
object s2966: TqxSlider
object s2967: TqxSlider
object s2968: TqxSlider
object s2969: TqxSlider
object s2970: TqxSlider
object s2971: TqxSlider
object s2972: TqxSlider
object s2973: TqxSlider
object s2974: TqxSlider
object s2975: TqxSlider
object s2976: TqxSlider
object s2977: TqxSlider
object s2978: TqxSlider
object s2979: TqxSlider
object s2980: TqxSlider
object s2981: TqxSlider
object s2982: TqxSlider
object s2983: TqxSlider
object s2984: TqxSlider
object s2985: TqxSlider
object s2986: TqxSlider
object s2987: TqxSlider
object s2988: TqxSlider
object s2989: TqxSlider
object s2990: TqxSlider
object s2991: TqxSlider
object s2992: TqxSlider
object s2993: TqxSlider
object s2994: TqxSlider
object s2995: TqxSlider
object s2996: TqxSlider
object s2997: TqxSlider
object s2998: TqxSlider
object s2999: TqxSlider
object s3000: TqxSlider
object s3001: TqxSlider
object s3002: TqxSlider
object s3003: TqxSlider
object s3004: TqxSlider
object s3005: TqxSlider
object s3006: TqxSlider
object s3007: TqxSlider
object s3008: TqxSlider
object s3009: TqxSlider
object s3010: TqxSlider
object s3011: TqxSlider
object s3012: TqxSlider
object s3013: TqxSlider
object s3014: TqxSlider
object s3015: TqxSlider
object s3016: TqxSlider
object s3017: TqxSlider
object s3018: TqxSlider
object s3019: TqxSlider
object s3020: TqxSlider
object s3021: TqxSlider
object s3022: TqxSlider
object s3023: TqxSlider
object s3024: TqxSlider
object s3025: TqxSlider
object s3026: TqxSlider
object s3027: TqxSlider
object s3028: TqxSlider
object s3029: TqxSlider
object s3030: TqxSlider
object s3031: TqxSlider
object s3032: TqxSlider
object s3033: TqxSlider
object s3034: TqxSlider
object s3035: TqxSlider
object s3036: TqxSlider
object s3037: TqxSlider
object s3038: TqxSlider
object s3039: TqxSlider
object s3040: TqxSlider
object s3041: TqxSlider
object s3042: TqxSlider
object s3043: TqxSlider
object s3044: TqxSlider
object s3045: TqxSlider
object s3046: TqxSlider
object s3047: TqxSlider
object s3048: TqxSlider
object s3049: TqxSlider
object s3050: TqxSlider
object s3051: TqxSlider
object s3052: TqxSlider
object s3053: TqxSlider
object s3054: TqxSlider
object s3055: TqxSlider
object s3056: TqxSlider
object s3057: TqxSlider
object s3058: TqxSlider
object s3059: TqxSlider
object s3060: TqxSlider
object s3061: TqxSlider
object s3062: TqxSlider
object s3063: TqxSlider
object s3064: TqxSlider
object s3065: TqxSlider
object s3066: TqxSlider
object s3067: TqxSlider
object s3068: TqxSlider
object s3069: TqxSlider
object s3070: TqxSlider
object s3071: TqxSlider
object s3072: TqxSlider
object s3073: TqxSlider
object s3074: TqxSlider
object s3075: TqxSlider
object s3076: TqxSlider
object s3077: TqxSlider
object s3078: TqxSlider
object s3079: TqxSlider
object s3080: TqxSlider
object s3081: TqxSlider
object s3082: TqxSlider
object s3083: TqxSlider
object s3084: TqxSlider
object s3085: TqxSlider
object s3086: TqxSlider
object s3087: TqxSlider
object s3088: TqxSlider
object s3089: TqxSlider
object s3090: TqxSlider
object s3091: TqxSlider
object s3092: TqxSlider
object s3093: TqxSlider
object s3094: TqxSlider
object s3095: TqxSlider
object s3096: TqxSlider
object s3097: TqxSlider
object s3098: TqxSlider
object s3099: TqxSlider
object s3100: TqxSlider
object s3101: TqxSlider
object s3102: TqxSlider
object s3103: TqxSlider
object s3104: TqxSlider
object s3105: TqxSlider
object s3106: TqxSlider
object s3107: TqxSlider
object s3108: TqxSlider
object s3109: TqxSlider
object s3110: TqxSlider
object s3111: TqxSlider
object s3112: TqxSlider
object s3113: TqxSlider
object s3114: TqxSlider
object s3115: TqxSlider
object s3116: TqxSlider
object s3117: TqxSlider
object s3118: TqxSlider
object s3119: TqxSlider
object s3120: TqxSlider
object s3121: TqxSlider
object s3122: TqxSlider
object s3123: TqxSlider
object s3124: TqxSlider
object s3125: TqxSlider
object s3126: TqxSlider
object s3127: TqxSlider
object s3128: TqxSlider
object s3129: TqxSlider
object s3130: TqxSlider
object s3131: TqxSlider
object s3132: TqxSlider
object s3133: TqxSlider
object s3134: TqxSlider
object s3135: TqxSlider
object s3136: TqxSlider
object s3137: TqxSlider
object s3138: TqxSlider
object s3139: TqxSlider
object s3140: TqxSlider
object s3141: TqxSlider
object s3142: TqxSlider
object s3143: TqxSlider
object s3144: TqxSlider
object s3145: TqxSlider
object s3146: TqxSlider
object s3147: TqxSlider
object s3148: TqxSlider
object s3149: TqxSlider
object s3150: TqxSlider
object s3151: TqxSlider
object s3152: TqxSlider
object s3153: TqxSlider
object s3154: TqxSlider
object s3155: TqxSlider
object s3156: TqxSlider
object s3157: TqxSlider
object s3158: TqxSlider
object s3159: TqxSlider
object s3160: TqxSlider
object s3161: TqxSlider
object s3162: TqxSlider
object s3163: TqxSlider
object s3164: TqxSlider
object s3165: TqxSlider
object s3166: TqxSlider
object s3167: TqxSlider
object s3168: TqxSlider
object s3169: TqxSlider
object s3170: TqxSlider
object s3171: TqxSlider
object s3172: TqxSlider
object s3173: TqxSlider
object s3174: TqxSlider
object s3175: TqxSlider
object s3176: TqxSlider
object s3177: TqxSlider
object s3178: TqxSlider
object s3179: TqxSlider
object s3180: TqxSlider
object s3181: TqxSlider
object s3182: TqxSlider
object s3183: TqxSlider
object s3184: TqxSlider
object s3185: TqxSlider
object s3186: TqxSlider
object s3187: TqxSlider
object s3188: TqxSlider
object s3189: TqxSlider
object s3190: TqxSlider
object s3191: TqxSlider
object s3192: TqxSlider
object s3193: TqxSlider
object s3194: TqxSlider
object s3195: TqxSlider
object s3196: TqxSlider
object s3197: TqxSlider
object s3198: TqxSlider
object s3199: TqxSlider
object s3200: TqxSlider
object s3201: TqxSlider
object s3202: TqxSlider
object s3203: TqxSlider
object s3204: TqxSlider
object s3205: TqxSlider
object s3206: TqxSlider
object s3207: TqxSlider
object s3208: TqxSlider
object s3209: TqxSlider
object s3210: TqxSlider
object s3211: TqxSlider
object s3212: TqxSlider
object s3213: TqxSlider
object s3214: TqxSlider
object s3215: TqxSlider
object s3216: TqxSlider
object s3217: TqxSlider
object s3218: TqxSlider
object s3219: TqxSlider
object s3220: TqxSlider
object s3221: TqxSlider
object s3222: TqxSlider
object s3223: TqxSlider
object s3224: TqxSlider
object s3225: TqxSlider
object s3226: TqxSlider
object s3227: TqxSlider
object s3228: TqxSlider
object s3229: TqxSlider
object s3230: TqxSlider
object s3231: TqxSlider
object s3232: TqxSlider
object s3233: TqxSlider
object s3234: TqxSlider
object s3235: TqxSlider
object s3236: TqxSlider
object s3237: TqxSlider
object s3238: TqxSlider
object s3239: TqxSlider
object s3240: TqxSlider
object s3241: TqxSlider
object s3242: TqxSlider
object s3243: TqxSlider
object s3244: TqxSlider
object s3245: TqxSlider
object s3246: TqxSlider
object s3247: TqxSlider
object s3248: TqxSlider
object s3249: TqxSlider
object s3250: TqxSlider
object s3251: TqxSlider
object s3252: TqxSlider
object s3253: TqxSlider
object s3254: TqxSlider
object s3255: TqxSlider
object s3256: TqxSlider
object s3257: TqxSlider
object s3258: TqxSlider
object s3259: TqxSlider
object s3260: TqxSlider
object s3261: TqxSlider
object s3262: TqxSlider
object s3263: TqxSlider
object s3264: TqxSlider
object s3265: TqxSlider
object s3266: TqxSlider
object s3267: TqxSlider
object s3268: TqxSlider
object s3269: TqxSlider
object s3270: TqxSlider
object s3271: TqxSlider
object s3272: TqxSlider
object s3273: TqxSlider
object s3274: TqxSlider
object s3275: TqxSlider
object s3276: TqxSlider
object s3277: TqxSlider
object s3278: TqxSlider
object s3279: TqxSlider
object s3280: TqxSlider
object s3281: TqxSlider
object s3282: TqxSlider
object s3283: TqxSlider
object s3284: TqxSlider
object s3285: TqxSlider
object s3286: TqxSlider
object s3287: TqxSlider
object s3288: TqxSlider
object s3289: TqxSlider
object s3290: TqxSlider
object s3291: TqxSlider
object s3292: TqxSlider
object s3293: TqxSlider
object s3294: TqxSlider
object s3295: TqxSlider
object s3296: TqxSlider
object s3297: TqxSlider
object s3298: TqxSlider
object s3299: TqxSlider
object s3300: TqxSlider
object s3301: TqxSlider
object s3302: TqxSlider
object s3303: TqxSlider
object s3304: TqxSlider
object s3305: TqxSlider
object s3306: TqxSlider
object s3307: TqxSlider
object s3308: TqxSlider
object s3309: TqxSlider
object s3310: TqxSlider
object s3311: TqxSlider
object s3312: TqxSlider
object s3313: TqxSlider
object s3314: TqxSlider
object s3315: TqxSlider
object s3316: TqxSlider
object s3317: TqxSlider
object s3318: TqxSlider
object s3319: TqxSlider
object s3320: TqxSlider
object s3321: TqxSlider
object s3322: TqxSlider
object s3323: TqxSlider
object s3324: TqxSlider
object s3325: TqxSlider
object s3326: TqxSlider
object s3327: TqxSlider
object s3328: TqxSlider
object s3329: TqxSlider
object s3330: TqxSlider
object s3331: TqxSlider
object s3332: TqxSlider
object s3333: TqxSlider
object s3334: TqxSlider
object s3335: TqxSlider
object s3336: TqxSlider
object s3337: TqxSlider
object s3338: TqxSlider
object s3339: TqxSlider
object s3340: TqxSlider
object s3341: TqxSlider
object s3342: TqxSlider
object s3343: TqxSlider
object s3344: TqxSlider
object s3345: TqxSlider
object s3346: TqxSlider
object s3347: TqxSlider
object s3348: TqxSlider
object s3349: TqxSlider
object s3350: TqxSlider
object s3351: TqxSlider
object s3352: TqxSlider
object s3353: TqxSlider
object s3354: TqxSlider
object s3355: TqxSlider
object s3356: TqxSlider
object s3357: TqxSlider
object s3358: TqxSlider
object s3359: TqxSlider
object s3360: TqxSlider
object s3361: TqxSlider
object s3362: TqxSlider
object s3363: TqxSlider
object s3364: TqxSlider
object s3365: TqxSlider
object s3366: TqxSlider
object s3367: TqxSlider
object s3368: TqxSlider
object s3369: TqxSlider
object s3370: TqxSlider
object s3371: TqxSlider
object s3372: TqxSlider
object s3373: TqxSlider
object s3374: TqxSlider
object s3375: TqxSlider
object s3376: TqxSlider
object s3377: TqxSlider
object s3378: TqxSlider
object s3379: TqxSlider
object s3380: TqxSlider
object s3381: TqxSlider
object s3382: TqxSlider
object s3383: TqxSlider
object s3384: TqxSlider
object s3385: TqxSlider
object s3386: TqxSlider
object s3387: TqxSlider
object s3388: TqxSlider
object s3389: TqxSlider
object s3390: TqxSlider
object s3391: TqxSlider
object s3392: TqxSlider
object s3393: TqxSlider
object s3394: TqxSlider
object s3395: TqxSlider
object s3396: TqxSlider
object s3397: TqxSlider
object s3398: TqxSlider
object s3399: TqxSlider
object s3400: TqxSlider
object s3401: TqxSlider
object s3402: TqxSlider
object s3403: TqxSlider
object s3404: TqxSlider
object s3405: TqxSlider
object s3406: TqxSlider
object s3407: TqxSlider
object s3408: TqxSlider
object s3409: TqxSlider
object s3410: TqxSlider
object s3411: TqxSlider
object s3412: TqxSlider
object s3413: TqxSlider
object s3414: TqxSlider
object s3415: TqxSlider
object s3416: TqxSlider
object s3417: TqxSlider
object s3418: TqxSlider
object s3419: TqxSlider
object s3420: TqxSlider
object s3421: TqxSlider
object s3422: TqxSlider
object s3423: TqxSlider
object s3424: TqxSlider
object s3425: TqxSlider
object s3426: TqxSlider
object s3427: TqxSlider
object s3428: TqxSlider
object s3429: TqxSlider
object s3430: TqxSlider
object s3431: TqxSlider
object s3432: TqxSlider
object s3433: TqxSlider
object s3434: TqxSlider
object s3435: TqxSlider
object s3436: TqxSlider
object s3437: TqxSlider
object s3438: TqxSlider
object s3439: TqxSlider
object s3440: TqxSlider
object s3441: TqxSlider
object s3442: TqxSlider
object s3443: TqxSlider
object s3444: TqxSlider
object s3445: TqxSlider
object s3446: TqxSlider
object s3447: TqxSlider
object s3448: TqxSlider
object s3449: TqxSlider
object s3450: TqxSlider
object s3451: TqxSlider
object s3452: TqxSlider
object s3453: TqxSlider
object s3454: TqxSlider
object s3455: TqxSlider
object s3456: TqxSlider
object s3457: TqxSlider
object s3458: TqxSlider
object s3459: TqxSlider
object s3460: TqxSlider
object s3461: TqxSlider
object s3462: TqxSlider
object s3463: TqxSlider
object s3464: TqxSlider
object s3465: TqxSlider
object s3466: TqxSlider
object s3467: TqxSlider
object s3468: TqxSlider
object s3469: TqxSlider
object s3470: TqxSlider
object s3471: TqxSlider
object s3472: TqxSlider
object s3473: TqxSlider
object s3474: TqxSlider
object s3475: TqxSlider
object s3476: TqxSlider
object s3477: TqxSlider
object s3478: TqxSlider
object s3479: TqxSlider
object s3480: TqxSlider
object s3481: TqxSlider
object s3482: TqxSlider
object s3483: TqxSlider
object s3484: TqxSlider
object s3485: TqxSlider
object s3486: TqxSlider
object s3487: TqxSlider
object s3488: TqxSlider
object s3489: TqxSlider
object s3490: TqxSlider
object s3491: TqxSlider
object s3492: TqxSlider
object s3493: TqxSlider
object s3494: TqxSlider
object s3495: TqxSlider
object s3496: TqxSlider
object s3497: TqxSlider
object s3498: TqxSlider
object s3499: TqxSlider
object s3500: TqxSlider
object s3501: TqxSlider
object s3502: TqxSlider
object s3503: TqxSlider
object s3504: TqxSlider
object s3505: TqxSlider
object s3506: TqxSlider
object s3507: TqxSlider
object s3508: TqxSlider
object s3509: TqxSlider
object s3510: TqxSlider
object s3511: TqxSlider
object s3512: TqxSlider
object s3513: TqxSlider
object s3514: TqxSlider
object s3515: TqxSlider
object s3516: TqxSlider
object s3517: TqxSlider
object s3518: TqxSlider
object s3519: TqxSlider
object s3520: TqxSlider
object s3521: TqxSlider
object s3522: TqxSlider
object s3523: TqxSlider
object s3524: TqxSlider
object s3525: TqxSlider
object s3526: TqxSlider
object s3527: TqxSlider
object s3528: TqxSlider
object s3529: TqxSlider
object s3530: TqxSlider
object s3531: TqxSlider
object s3532: TqxSlider
object s3533: TqxSlider
object s3534: TqxSlider
object s3535: TqxSlider
object s3536: TqxSlider
object s3537: TqxSlider
object s3538: TqxSlider
object s3539: TqxSlider
object s3540: TqxSlider
object s3541: TqxSlider
object s3542: TqxSlider
object s3543: TqxSlider
object s3544: TqxSlider
object s3545: TqxSlider
object s3546: TqxSlider
object s3547: TqxSlider
object s3548: TqxSlider
object s3549: TqxSlider
object s3550: TqxSlider
object s3551: TqxSlider
object s3552: TqxSlider
object s3553: TqxSlider
object s3554: TqxSlider
object s3555: TqxSlider
object s3556: TqxSlider
object s3557: TqxSlider
object s3558: TqxSlider
object s3559: TqxSlider
object s3560: TqxSlider
object s3561: TqxSlider
object s3562: TqxSlider
object s3563: TqxSlider
object s3564: TqxSlider
object s3565: TqxSlider
object s3566: TqxSlider
object s3567: TqxSlider
object s3568: TqxSlider
object s3569: TqxSlider
object s3570: TqxSlider
object s3571: TqxSlider
object s3572: TqxSlider
object s3573: TqxSlider
object s3574: TqxSlider
object s3575: TqxSlider
object s3576: TqxSlider
object s3577: TqxSlider
object s3578: TqxSlider
object s3579: TqxSlider
object s3580: TqxSlider
object s3581: TqxSlider
object s3582: TqxSlider
object s3583: TqxSlider
object s3584: TqxSlider
object s3585: TqxSlider
object s3586: TqxSlider
object s3587: TqxSlider
object s3588: TqxSlider
object s3589: TqxSlider
object s3590: TqxSlider
object s3591: TqxSlider
object s3592: TqxSlider
object s3593: TqxSlider
object s3594: TqxSlider
object s3595: TqxSlider
object s3596: TqxSlider
object s3597: TqxSlider
object s3598: TqxSlider
object s3599: TqxSlider
object s3600: TqxSlider
object s3601: TqxSlider
object s3602: TqxSlider
object s3603: TqxSlider
object s3604: TqxSlider
object s3605: TqxSlider
object s3606: TqxSlider
object s3607: TqxSlider
object s3608: TqxSlider
object s3609: TqxSlider
object s3610: TqxSlider
object s3611: TqxSlider
object s3612: TqxSlider
object s3613: TqxSlider
object s3614: TqxSlider
object s3615: TqxSlider
object s3616: TqxSlider
object s3617: TqxSlider
object s3618: TqxSlider
object s3619: TqxSlider
object s3620: TqxSlider
object s3621: TqxSlider
object s3622: TqxSlider
object s3623: TqxSlider
object s3624: TqxSlider
object s3625: TqxSlider
object s3626: TqxSlider
object s3627: TqxSlider
object s3628: TqxSlider
object s3629: TqxSlider
object s3630: TqxSlider
object s3631: TqxSlider
object s3632: TqxSlider
object s3633: TqxSlider
object s3634: TqxSlider
object s3635: TqxSlider
object s3636: TqxSlider
object s3637: TqxSlider
object s3638: TqxSlider
object s3639: TqxSlider
object s3640: TqxSlider
object s3641: TqxSlider
object s3642: TqxSlider
object s3643: TqxSlider
object s3644: TqxSlider
object s3645: TqxSlider
object s3646: TqxSlider
object s3647: TqxSlider
object s3648: TqxSlider
object s3649: TqxSlider
object s3650: TqxSlider
object s3651: TqxSlider
object s3652: TqxSlider
object s3653: TqxSlider
object s3654: TqxSlider
object s3655: TqxSlider
object s3656: TqxSlider
object s3657: TqxSlider
object s3658: TqxSlider
object s3659: TqxSlider
object s3660: TqxSlider
object s3661: TqxSlider
object s3662: TqxSlider
object s3663: TqxSlider
object s3664: TqxSlider
object s3665: TqxSlider
object s3666: TqxSlider
object s3667: TqxSlider
object s3668: TqxSlider
object s3669: TqxSlider
object s3670: TqxSlider
object s3671: TqxSlider
object s3672: TqxSlider
object s3673: TqxSlider
object s3674: TqxSlider
object s3675: TqxSlider
object s3676: TqxSlider
object s3677: TqxSlider
object s3678: TqxSlider
object s3679: TqxSlider
object s3680: TqxSlider
object s3681: TqxSlider
object s3682: TqxSlider
object s3683: TqxSlider
object s3684: TqxSlider
object s3685: TqxSlider
object s3686: TqxSlider
object s3687: TqxSlider
object s3688: TqxSlider
object s3689: TqxSlider
object s3690: TqxSlider
object s3691: TqxSlider
object s3692: TqxSlider
object s3693: TqxSlider
object s3694: TqxSlider
object s3695: TqxSlider
object s3696: TqxSlider
object s3697: TqxSlider
object s3698: TqxSlider
object s3699: TqxSlider
object s3700: TqxSlider
object s3701: TqxSlider
object s3702: TqxSlider
object s3703: TqxSlider
object s3704: TqxSlider
object s3705: TqxSlider
object s3706: TqxSlider
object s3707: TqxSlider
object s3708: TqxSlider
object s3709: TqxSlider
object s3710: TqxSlider
object s3711: TqxSlider
object s3712: TqxSlider
object s3713: TqxSlider
object s3714: TqxSlider
object s3715: TqxSlider
object s3716: TqxSlider
object s3717: TqxSlider
object s3718: TqxSlider
object s3719: TqxSlider
object s3720: TqxSlider
object s3721: TqxSlider
object s3722: TqxSlider
object s3723: TqxSlider
object s3724: TqxSlider
object s3725: TqxSlider
object s3726: TqxSlider
object s3727: TqxSlider
object s3728: TqxSlider
object s3729: TqxSlider
object s3730: TqxSlider
object s3731: TqxSlider
object s3732: TqxSlider
object s3733: TqxSlider
object s3734: TqxSlider
object s3735: TqxSlider
object s3736: TqxSlider
object s3737: TqxSlider
object s3738: TqxSlider
object s3739: TqxSlider
object s3740: TqxSlider
object s3741: TqxSlider
object s3742: TqxSlider
object s3743: TqxSlider
object s3744: TqxSlider
object s3745: TqxSlider
object s3746: TqxSlider
object s3747: TqxSlider
object s3748: TqxSlider
object s3749: TqxSlider
object s3750: TqxSlider
object s3751: TqxSlider
object s3752: TqxSlider
object s3753: TqxSlider
object s3754: TqxSlider
object s3755: TqxSlider
object s3756: TqxSlider
object s3757: TqxSlider
object s3758: TqxSlider
object s3759: TqxSlider
object s3760: TqxSlider
object s3761: TqxSlider
object s3762: TqxSlider
object s3763: TqxSlider
object s3764: TqxSlider
object s3765: TqxSlider
object s3766: TqxSlider
object s3767: TqxSlider
object s3768: TqxSlider
object s3769: TqxSlider
object s3770: TqxSlider
object s3771: TqxSlider
object s3772: TqxSlider
object s3773: TqxSlider
object s3774: TqxSlider
object s3775: TqxSlider
object s3776: TqxSlider
object s3777: TqxSlider
object s3778: TqxSlider
object s3779: TqxSlider
object s3780: TqxSlider
object s3781: TqxSlider
object s3782: TqxSlider
object s3783: TqxSlider
object s3784: TqxSlider
object s3785: TqxSlider
object s3786: TqxSlider
object s3787: TqxSlider
object s3788: TqxSlider
object s3789: TqxSlider
object s3790: TqxSlider
object s3791: TqxSlider
object s3792: TqxSlider
object s3793: TqxSlider
object s3794: TqxSlider
object s3795: TqxSlider
object s3796: TqxSlider
object s3797: TqxSlider
object s3798: TqxSlider
object s3799: TqxSlider
object s3800: TqxSlider
object s3801: TqxSlider
object s3802: TqxSlider
object s3803: TqxSlider
object s3804: TqxSlider
object s3805: TqxSlider
object s3806: TqxSlider
object s3807: TqxSlider
object s3808: TqxSlider
object s3809: TqxSlider
object s3810: TqxSlider
object s3811: TqxSlider
object s3812: TqxSlider
object s3813: TqxSlider
object s3814: TqxSlider
object s3815: TqxSlider
object s3816: TqxSlider
object s3817: TqxSlider
object s3818: TqxSlider
object s3819: TqxSlider
object s3820: TqxSlider
object s3821: TqxSlider
object s3822: TqxSlider
object s3823: TqxSlider
object s3824: TqxSlider
object s3825: TqxSlider
object s3826: TqxSlider
object s3827: TqxSlider
object s3828: TqxSlider
object s3829: TqxSlider
object s3830: TqxSlider
object s3831: TqxSlider
object s3832: TqxSlider
object s3833: TqxSlider
object s3834: TqxSlider
object s3835: TqxSlider
object s3836: TqxSlider
object s3837: TqxSlider
object s3838: TqxSlider
object s3839: TqxSlider
object s3840: TqxSlider
object s3841: TqxSlider
object s3842: TqxSlider
object s3843: TqxSlider
object s3844: TqxSlider
object s3845: TqxSlider
object s3846: TqxSlider
object s3847: TqxSlider
object s3848: TqxSlider
object s3849: TqxSlider
object s3850: TqxSlider
object s3851: TqxSlider
object s3852: TqxSlider
object s3853: TqxSlider
object s3854: TqxSlider
object s3855: TqxSlider
object s3856: TqxSlider
object s3857: TqxSlider
object s3858: TqxSlider
object s3859: TqxSlider
object s3860: TqxSlider
object s3861: TqxSlider
object s3862: TqxSlider
object s3863: TqxSlider
object s3864: TqxSlider
object s3865: TqxSlider
object s3866: TqxSlider
object s3867: TqxSlider
object s3868: TqxSlider
object s3869: TqxSlider
object s3870: TqxSlider
object s3871: TqxSlider
object s3872: TqxSlider
object s3873: TqxSlider
object s3874: TqxSlider
object s3875: TqxSlider
object s3876: TqxSlider
object s3877: TqxSlider
object s3878: TqxSlider
object s3879: TqxSlider
object s3880: TqxSlider
object s3881: TqxSlider
object s3882: TqxSlider
object s3883: TqxSlider
object s3884: TqxSlider
object s3885: TqxSlider
object s3886: TqxSlider
object s3887: TqxSlider
object s3888: TqxSlider
object s3889: TqxSlider
object s3890: TqxSlider
object s3891: TqxSlider
object s3892: TqxSlider
object s3893: TqxSlider
object s3894: TqxSlider
object s3895: TqxSlider
object s3896: TqxSlider
object s3897: TqxSlider
object s3898: TqxSlider
object s3899: TqxSlider
object s3900: TqxSlider
object s3901: TqxSlider
object s3902: TqxSlider
object s3903: TqxSlider
object s3904: TqxSlider
object s3905: TqxSlider
object s3906: TqxSlider
object s3907: TqxSlider
object s3908: TqxSlider
object s3909: TqxSlider
object s3910: TqxSlider
object s3911: TqxSlider
object s3912: TqxSlider
object s3913: TqxSlider
object s3914: TqxSlider
object s3915: TqxSlider
object s3916: TqxSlider
object s3917: TqxSlider
object s3918: TqxSlider
object s3919: TqxSlider
object s3920: TqxSlider
object s3921: TqxSlider
object s3922: TqxSlider
object s3923: TqxSlider
object s3924: TqxSlider
object s3925: TqxSlider
object s3926: TqxSlider
object s3927: TqxSlider
object s3928: TqxSlider
object s3929: TqxSlider
object s3930: TqxSlider
object s3931: TqxSlider
object s3932: TqxSlider
object s3933: TqxSlider
object s3934: TqxSlider
object s3935: TqxSlider
object s3936: TqxSlider
object s3937: TqxSlider
object s3938: TqxSlider
object s3939: TqxSlider
object s3940: TqxSlider
object s3941: TqxSlider
object s3942: TqxSlider
object s3943: TqxSlider
object s3944: TqxSlider
object s3945: TqxSlider
object s3946: TqxSlider
object s3947: TqxSlider
object s3948: TqxSlider
object s3949: TqxSlider
object s3950: TqxSlider
object s3951: TqxSlider
object s3952: TqxSlider
object s3953: TqxSlider
object s3954: TqxSlider
object s3955: TqxSlider
object s3956: TqxSlider
object s3957: TqxSlider
object s3958: TqxSlider
object s3959: TqxSlider
object s3960: TqxSlider
object s3961: TqxSlider
object s3962: TqxSlider
object s3963: TqxSlider
object s3964: TqxSlider
object s3965: TqxSlider
object s3966: TqxSlider
object s3967: TqxSlider
object s3968: TqxSlider
object s3969: TqxSlider
object s3970: TqxSlider
object s3971: TqxSlider
object s3972: TqxSlider
object s3973: TqxSlider
object s3974: TqxSlider
object s3975: TqxSlider
object s3976: TqxSlider
object s3977: TqxSlider
object s3978: TqxSlider
object s3979: TqxSlider
object s3980: TqxSlider
object s3981: TqxSlider
object s3982: TqxSlider
object s3983: TqxSlider
object s3984: TqxSlider
object s3985: TqxSlider
object s3986: TqxSlider
object s3987: TqxSlider
object s3988: TqxSlider
object s3989: TqxSlider
object s3990: TqxSlider
object s3991: TqxSlider
object s3992: TqxSlider
object s3993: TqxSlider
object s3994: TqxSlider
object s3995: TqxSlider
object s3996: TqxSlider
object s3997: TqxSlider
object s3998: TqxSlider
object s3999: TqxSlider
object s4000: TqxSlider
object s4001: TqxSlider
object s4002: TqxSlider
object s4003: TqxSlider
object s4004: TqxSlider
object s4005: TqxSlider
object s4006: TqxSlider
object s4007: TqxSlider
object s4008: TqxSlider
object s4009: TqxSlider
object s4010: TqxSlider
object s4011: TqxSlider
object s4012: TqxSlider
object s4013: TqxSlider
object s4014: TqxSlider
object s4015: TqxSlider
object s4016: TqxSlider
object s4017: TqxSlider
object s4018: TqxSlider
object s4019: TqxSlider
object s4020: TqxSlider
object s4021: TqxSlider
object s4022: TqxSlider
object s4023: TqxSlider
object s4024: TqxSlider
object s4025: TqxSlider
object s4026: TqxSlider
object s4027: TqxSlider
object s4028: TqxSlider
object s4029: TqxSlider
object s4030: TqxSlider
object s4031: TqxSlider
object s4032: TqxSlider
object s4033: TqxSlider
object s4034: TqxSlider
object s4035: TqxSlider
object s4036: TqxSlider
object s4037: TqxSlider
object s4038: TqxSlider
object s4039: TqxSlider
object s4040: TqxSlider
object s4041: TqxSlider
object s4042: TqxSlider
object s4043: TqxSlider
object s4044: TqxSlider
object s4045: TqxSlider
object s4046: TqxSlider
object s4047: TqxSlider
object s4048: TqxSlider
object s4049: TqxSlider
object s4050: TqxSlider
object s4051: TqxSlider
object s4052: TqxSlider
object s4053: TqxSlider
object s4054: TqxSlider
object s4055: TqxSlider
object s4056: TqxSlider
object s4057: TqxSlider
object s4058: TqxSlider
object s4059: TqxSlider
object s4060: TqxSlider
object s4061: TqxSlider
object s4062: TqxSlider
object s4063: TqxSlider
object s4064: TqxSlider
object s4065: TqxSlider
object s4066: TqxSlider
object s4067: TqxSlider
object s4068: TqxSlider
object s4069: TqxSlider
object s4070: TqxSlider
object s4071: TqxSlider
object s4072: TqxSlider
object s4073: TqxSlider
object s4074: TqxSlider
object s4075: TqxSlider
object s4076: TqxSlider
object s4077: TqxSlider
object s4078: TqxSlider
object s4079: TqxSlider
object s4080: TqxSlider
object s4081: TqxSlider
object s4082: TqxSlider
object s4083: TqxSlider
object s4084: TqxSlider
object s4085: TqxSlider
object s4086: TqxSlider
object s4087: TqxSlider
object s4088: TqxSlider
object s4089: TqxSlider
object s4090: TqxSlider
object s4091: TqxSlider
object s4092: TqxSlider
object s4093: TqxSlider
object s4094: TqxSlider
object s4095: TqxSlider
object s4096: TqxSlider
object s4097: TqxSlider
object s4098: TqxSlider
object s4099: TqxSlider
object s4100: TqxSlider
object s4101: TqxSlider
object s4102: TqxSlider
object s4103: TqxSlider
object s4104: TqxSlider
object s4105: TqxSlider
object s4106: TqxSlider
object s4107: TqxSlider
object s4108: TqxSlider
object s4109: TqxSlider
object s4110: TqxSlider
object s4111: TqxSlider
object s4112: TqxSlider
object s4113: TqxSlider
object s4114: TqxSlider
object s4115: TqxSlider
object s4116: TqxSlider
object s4117: TqxSlider
object s4118: TqxSlider
object s4119: TqxSlider
object s4120: TqxSlider
object s4121: TqxSlider
object s4122: TqxSlider
object s4123: TqxSlider
object s4124: TqxSlider
object s4125: TqxSlider
object s4126: TqxSlider
object s4127: TqxSlider
object s4128: TqxSlider
object s4129: TqxSlider
object s4130: TqxSlider
object s4131: TqxSlider
object s4132: TqxSlider
object s4133: TqxSlider
object s4134: TqxSlider
object s4135: TqxSlider
object s4136: TqxSlider
object s4137: TqxSlider
object s4138: TqxSlider
object s4139: TqxSlider
object s4140: TqxSlider
object s4141: TqxSlider
object s4142: TqxSlider
object s4143: TqxSlider
object s4144: TqxSlider
object s4145: TqxSlider
object s4146: TqxSlider
object s4147: TqxSlider
object s4148: TqxSlider
object s4149: TqxSlider
object s4150: TqxSlider
object s4151: TqxSlider
object s4152: TqxSlider
object s4153: TqxSlider
object s4154: TqxSlider
object s4155: TqxSlider
object s4156: TqxSlider
object s4157: TqxSlider
object s4158: TqxSlider
object s4159: TqxSlider
object s4160: TqxSlider
object s4161: TqxSlider
object s4162: TqxSlider
object s4163: TqxSlider
object s4164: TqxSlider
object s4165: TqxSlider
object s4166: TqxSlider
object s4167: TqxSlider
object s4168: TqxSlider
object s4169: TqxSlider
object s4170: TqxSlider
object s4171: TqxSlider
object s4172: TqxSlider
object s4173: TqxSlider
object s4174: TqxSlider
object s4175: TqxSlider
object s4176: TqxSlider
object s4177: TqxSlider
object s4178: TqxSlider
object s4179: TqxSlider
object s4180: TqxSlider
object s4181: TqxSlider
object s4182: TqxSlider
object s4183: TqxSlider
object s4184: TqxSlider
object s4185: TqxSlider
object s4186: TqxSlider
object s4187: TqxSlider
object s4188: TqxSlider
object s4189: TqxSlider
object s4190: TqxSlider
object s4191: TqxSlider
object s4192: TqxSlider
object s4193: TqxSlider
object s4194: TqxSlider
object s4195: TqxSlider
object s4196: TqxSlider
object s4197: TqxSlider
object s4198: TqxSlider
object s4199: TqxSlider
object s4200: TqxSlider
object s4201: TqxSlider
object s4202: TqxSlider
object s4203: TqxSlider
object s4204: TqxSlider
object s4205: TqxSlider
object s4206: TqxSlider
object s4207: TqxSlider
object s4208: TqxSlider
object s4209: TqxSlider
object s4210: TqxSlider
object s4211: TqxSlider
object s4212: TqxSlider
object s4213: TqxSlider
object s4214: TqxSlider
object s4215: TqxSlider
object s4216: TqxSlider
object s4217: TqxSlider
object s4218: TqxSlider
object s4219: TqxSlider
object s4220: TqxSlider
object s4221: TqxSlider
object s4222: TqxSlider
object s4223: TqxSlider
object s4224: TqxSlider
object s4225: TqxSlider
object s4226: TqxSlider
object s4227: TqxSlider
object s4228: TqxSlider
object s4229: TqxSlider
object s4230: TqxSlider
object s4231: TqxSlider
object s4232: TqxSlider
object s4233: TqxSlider
object s4234: TqxSlider
object s4235: TqxSlider
object s4236: TqxSlider
object s4237: TqxSlider
object s4238: TqxSlider
object s4239: TqxSlider
object s4240: TqxSlider
object s4241: TqxSlider
object s4242: TqxSlider
object s4243: TqxSlider
object s4244: TqxSlider
object s4245: TqxSlider
object s4246: TqxSlider
object s4247: TqxSlider
object s4248: TqxSlider
object s4249: TqxSlider
object s4250: TqxSlider
object s4251: TqxSlider
object s4252: TqxSlider
object s4253: TqxSlider
object s4254: TqxSlider
object s4255: TqxSlider
object s4256: TqxSlider
object s4257: TqxSlider
object s4258: TqxSlider
object s4259: TqxSlider
object s4260: TqxSlider
object s4261: TqxSlider
object s4262: TqxSlider
object s4263: TqxSlider
object s4264: TqxSlider
object s4265: TqxSlider
object s4266: TqxSlider
object s4267: TqxSlider
object s4268: TqxSlider
object s4269: TqxSlider
object s4270: TqxSlider
object s4271: TqxSlider
object s4272: TqxSlider
object s4273: TqxSlider
object s4274: TqxSlider
object s4275: TqxSlider
object s4276: TqxSlider
object s4277: TqxSlider
object s4278: TqxSlider
object s4279: TqxSlider
object s4280: TqxSlider
object s4281: TqxSlider
object s4282: TqxSlider
object s4283: TqxSlider
object s4284: TqxSlider
object s4285: TqxSlider
object s4286: TqxSlider
object s4287: TqxSlider
object s4288: TqxSlider
object s4289: TqxSlider
object s4290: TqxSlider
object s4291: TqxSlider
object s4292: TqxSlider
object s4293: TqxSlider
object s4294: TqxSlider
object s4295: TqxSlider
object s4296: TqxSlider
object s4297: TqxSlider
object s4298: TqxSlider
object s4299: TqxSlider
object s4300: TqxSlider
object s4301: TqxSlider
object s4302: TqxSlider
object s4303: TqxSlider
object s4304: TqxSlider
object s4305: TqxSlider
object s4306: TqxSlider
object s4307: TqxSlider
object s4308: TqxSlider
object s4309: TqxSlider
object s4310: TqxSlider
object s4311: TqxSlider
object s4312: TqxSlider
object s4313: TqxSlider
object s4314: TqxSlider
object s4315: TqxSlider
object s4316: TqxSlider
object s4317: TqxSlider
object s4318: TqxSlider
object s4319: TqxSlider
object s4320: TqxSlider
object s4321: TqxSlider
object s4322: TqxSlider
object s4323: TqxSlider
object s4324: TqxSlider
object s4325: TqxSlider
object s4326: TqxSlider
object s4327: TqxSlider
object s4328: TqxSlider
object s4329: TqxSlider
object s4330: TqxSlider
object s4331: TqxSlider
object s4332: TqxSlider
object s4333: TqxSlider
object s4334: TqxSlider
object s4335: TqxSlider
object s4336: TqxSlider
object s4337: TqxSlider
object s4338: TqxSlider
object s4339: TqxSlider
object s4340: TqxSlider
object s4341: TqxSlider
object s4342: TqxSlider
object s4343: TqxSlider
object s4344: TqxSlider
object s4345: TqxSlider
object s4346: TqxSlider
object s4347: TqxSlider
object s4348: TqxSlider
object s4349: TqxSlider
object s4350: TqxSlider
object s4351: TqxSlider
object s4352: TqxSlider
object s4353: TqxSlider
object s4354: TqxSlider
object s4355: TqxSlider
object s4356: TqxSlider
object s4357: TqxSlider
object s4358: TqxSlider
object s4359: TqxSlider
object s4360: TqxSlider
object s4361: TqxSlider
object s4362: TqxSlider
object s4363: TqxSlider
object s4364: TqxSlider
object s4365: TqxSlider
object s4366: TqxSlider
object s4367: TqxSlider
object s4368: TqxSlider
object s4369: TqxSlider
object s4370: TqxSlider
object s4371: TqxSlider
object s4372: TqxSlider
object s4373: TqxSlider
object s4374: TqxSlider
object s4375: TqxSlider
object s4376: TqxSlider
object s4377: TqxSlider
object s4378: TqxSlider
object s4379: TqxSlider
object s4380: TqxSlider
object s4381: TqxSlider
object s4382: TqxSlider
object s4383: TqxSlider
object s4384: TqxSlider
object s4385: TqxSlider
object s4386: TqxSlider
object s4387: TqxSlider
object s4388: TqxSlider
object s4389: TqxSlider
object s4390: TqxSlider
object s4391: TqxSlider
object s4392: TqxSlider
object s4393: TqxSlider
object s4394: TqxSlider
object s4395: TqxSlider
object s4396: TqxSlider
object s4397: TqxSlider
object s4398: TqxSlider
object s4399: TqxSlider
object s4400: TqxSlider
object s4401: TqxSlider
object s4402: TqxSlider
object s4403: TqxSlider
object s4404: TqxSlider
object s4405: TqxSlider
object s4406: TqxSlider
object s4407: TqxSlider
object s4408: TqxSlider
object s4409: TqxSlider
object s4410: TqxSlider
object s4411: TqxSlider
object s4412: TqxSlider
object s4413: TqxSlider
object s4414: TqxSlider
object s4415: TqxSlider
object s4416: TqxSlider
object s4417: TqxSlider
object s4418: TqxSlider
object s4419: TqxSlider
object s4420: TqxSlider
object s4421: TqxSlider
object s4422: TqxSlider
object s4423: TqxSlider
object s4424: TqxSlider
object s4425: TqxSlider
object s4426: TqxSlider
object s4427: TqxSlider
object s4428: TqxSlider
object s4429: TqxSlider
object s4430: TqxSlider
object s4431: TqxSlider
object s4432: TqxSlider
object s4433: TqxSlider
object s4434: TqxSlider
object s4435: TqxSlider
object s4436: TqxSlider
object s4437: TqxSlider
object s4438: TqxSlider
object s4439: TqxSlider
object s4440: TqxSlider
object s4441: TqxSlider
object s4442: TqxSlider
object s4443: TqxSlider
object s4444: TqxSlider
object s4445: TqxSlider
object s4446: TqxSlider
object s4447: TqxSlider
object s4448: TqxSlider
object s4449: TqxSlider
object s4450: TqxSlider
object s4451: TqxSlider
object s4452: TqxSlider
object s4453: TqxSlider
object s4454: TqxSlider
object s4455: TqxSlider
object s4456: TqxSlider
object s4457: TqxSlider
object s4458: TqxSlider
object s4459: TqxSlider
object s4460: TqxSlider
object s4461: TqxSlider
object s4462: TqxSlider
object s4463: TqxSlider
object s4464: TqxSlider
object s4465: TqxSlider
object s4466: TqxSlider
object s4467: TqxSlider
object s4468: TqxSlider
object s4469: TqxSlider
object s4470: TqxSlider
object s4471: TqxSlider
object s4472: TqxSlider
object s4473: TqxSlider
object s4474: TqxSlider
object s4475: TqxSlider
object s4476: TqxSlider
object s4477: TqxSlider
object s4478: TqxSlider
object s4479: TqxSlider
object s4480: TqxSlider
object s4481: TqxSlider
object s4482: TqxSlider
object s4483: TqxSlider
object s4484: TqxSlider
object s4485: TqxSlider
object s4486: TqxSlider
object s4487: TqxSlider
object s4488: TqxSlider
object s4489: TqxSlider
object s4490: TqxSlider
object s4491: TqxSlider
object s4492: TqxSlider
object s4493: TqxSlider
object s4494: TqxSlider
object s4495: TqxSlider
object s4496: TqxSlider
object s4497: TqxSlider
object s4498: TqxSlider
object s4499: TqxSlider
object s4500: TqxSlider
object s4501: TqxSlider
object s4502: TqxSlider
object s4503: TqxSlider
object s4504: TqxSlider
object s4505: TqxSlider
object s4506: TqxSlider
object s4507: TqxSlider
object s4508: TqxSlider
object s4509: TqxSlider
object s4510: TqxSlider
object s4511: TqxSlider
object s4512: TqxSlider
object s4513: TqxSlider
object s4514: TqxSlider
object s4515: TqxSlider
object s4516: TqxSlider
object s4517: TqxSlider
object s4518: TqxSlider
object s4519: TqxSlider
object s4520: TqxSlider
object s4521: TqxSlider
object s4522: TqxSlider
object s4523: TqxSlider
object s4524: TqxSlider
object s4525: TqxSlider
object s4526: TqxSlider
object s4527: TqxSlider
object s4528: TqxSlider
object s4529: TqxSlider
object s4530: TqxSlider
object s4531: TqxSlider
object s4532: TqxSlider
object s4533: TqxSlider
object s4534: TqxSlider
object s4535: TqxSlider
object s4536: TqxSlider
object s4537: TqxSlider
object s4538: TqxSlider
object s4539: TqxSlider
object s4540: TqxSlider
object s4541: TqxSlider
object s4542: TqxSlider
object s4543: TqxSlider
object s4544: TqxSlider
object s4545: TqxSlider
object s4546: TqxSlider
object s4547: TqxSlider
object s4548: TqxSlider
object s4549: TqxSlider
object s4550: TqxSlider
object s4551: TqxSlider
object s4552: TqxSlider
object s4553: TqxSlider
object s4554: TqxSlider
object s4555: TqxSlider
object s4556: TqxSlider
object s4557: TqxSlider
object s4558: TqxSlider
object s4559: TqxSlider
object s4560: TqxSlider
object s4561: TqxSlider
object s4562: TqxSlider
object s4563: TqxSlider
object s4564: TqxSlider
object s4565: TqxSlider
object s4566: TqxSlider
object s4567: TqxSlider
object s4568: TqxSlider
object s4569: TqxSlider
object s4570: TqxSlider
object s4571: TqxSlider
object s4572: TqxSlider
object s4573: TqxSlider
object s4574: TqxSlider
object s4575: TqxSlider
object s4576: TqxSlider
object s4577: TqxSlider
object s4578: TqxSlider
object s4579: TqxSlider
object s4580: TqxSlider
object s4581: TqxSlider
object s4582: TqxSlider
object s4583: TqxSlider
object s4584: TqxSlider
object s4585: TqxSlider
object s4586: TqxSlider
object s4587: TqxSlider
object s4588: TqxSlider
object s4589: TqxSlider
object s4590: TqxSlider
object s4591: TqxSlider
object s4592: TqxSlider
object s4593: TqxSlider
object s4594: TqxSlider
object s4595: TqxSlider
object s4596: TqxSlider
object s4597: TqxSlider
object s4598: TqxSlider
object s4599: TqxSlider
object s4600: TqxSlider
object s4601: TqxSlider
object s4602: TqxSlider
object s4603: TqxSlider
object s4604: TqxSlider
object s4605: TqxSlider
object s4606: TqxSlider
object s4607: TqxSlider
object s4608: TqxSlider
object s4609: TqxSlider
object s4610: TqxSlider
object s4611: TqxSlider
object s4612: TqxSlider
object s4613: TqxSlider
object s4614: TqxSlider
object s4615: TqxSlider
object s4616: TqxSlider
object s4617: TqxSlider
object s4618: TqxSlider
object s4619: TqxSlider
object s4620: TqxSlider
object s4621: TqxSlider
object s4622: TqxSlider
object s4623: TqxSlider
object s4624: TqxSlider
object s4625: TqxSlider
object s4626: TqxSlider
object s4627: TqxSlider
object s4628: TqxSlider
object s4629: TqxSlider
object s4630: TqxSlider
object s4631: TqxSlider
object s4632: TqxSlider
object s4633: TqxSlider
object s4634: TqxSlider
object s4635: TqxSlider
object s4636: TqxSlider
object s4637: TqxSlider
object s4638: TqxSlider
object s4639: TqxSlider
object s4640: TqxSlider
object s4641: TqxSlider
object s4642: TqxSlider
object s4643: TqxSlider
object s4644: TqxSlider
object s4645: TqxSlider
object s4646: TqxSlider
object s4647: TqxSlider
object s4648: TqxSlider
object s4649: TqxSlider
object s4650: TqxSlider
object s4651: TqxSlider
object s4652: TqxSlider
object s4653: TqxSlider
object s4654: TqxSlider
object s4655: TqxSlider
object s4656: TqxSlider
object s4657: TqxSlider
object s4658: TqxSlider
object s4659: TqxSlider
object s4660: TqxSlider
object s4661: TqxSlider
object s4662: TqxSlider
object s4663: TqxSlider
object s4664: TqxSlider
object s4665: TqxSlider
object s4666: TqxSlider
object s4667: TqxSlider
object s4668: TqxSlider
object s4669: TqxSlider
object s4670: TqxSlider
object s4671: TqxSlider
object s4672: TqxSlider
object s4673: TqxSlider
object s4674: TqxSlider
object s4675: TqxSlider
object s4676: TqxSlider
object s4677: TqxSlider
object s4678: TqxSlider
object s4679: TqxSlider
object s4680: TqxSlider
object s4681: TqxSlider
object s4682: TqxSlider
object s4683: TqxSlider
object s4684: TqxSlider
object s4685: TqxSlider
object s4686: TqxSlider
object s4687: TqxSlider
object s4688: TqxSlider
object s4689: TqxSlider
object s4690: TqxSlider
object s4691: TqxSlider
object s4692: TqxSlider
object s4693: TqxSlider
object s4694: TqxSlider
object s4695: TqxSlider
object s4696: TqxSlider
object s4697: TqxSlider
object s4698: TqxSlider
object s4699: TqxSlider
object s4700: TqxSlider
object s4701: TqxSlider
object s4702: TqxSlider
object s4703: TqxSlider
object s4704: TqxSlider
object s4705: TqxSlider
object s4706: TqxSlider
object s4707: TqxSlider
object s4708: TqxSlider
object s4709: TqxSlider
object s4710: TqxSlider
object s4711: TqxSlider
object s4712: TqxSlider
object s4713: TqxSlider
object s4714: TqxSlider
object s4715: TqxSlider
object s4716: TqxSlider
object s4717: TqxSlider
object s4718: TqxSlider
object s4719: TqxSlider
object s4720: TqxSlider
object s4721: TqxSlider
object s4722: TqxSlider
object s4723: TqxSlider
object s4724: TqxSlider
object s4725: TqxSlider
object s4726: TqxSlider
object s4727: TqxSlider
object s4728: TqxSlider
object s4729: TqxSlider
object s4730: TqxSlider
object s4731: TqxSlider
object s4732: TqxSlider
object s4733: TqxSlider
object s4734: TqxSlider
object s4735: TqxSlider
object s4736: TqxSlider
object s4737: TqxSlider
object s4738: TqxSlider
object s4739: TqxSlider
object s4740: TqxSlider
object s4741: TqxSlider
object s4742: TqxSlider
object s4743: TqxSlider
object s4744: TqxSlider
object s4745: TqxSlider
object s4746: TqxSlider
object s4747: TqxSlider
object s4748: TqxSlider
object s4749: TqxSlider
object s4750: TqxSlider
object s4751: TqxSlider
object s4752: TqxSlider
object s4753: TqxSlider
object s4754: TqxSlider
object s4755: TqxSlider
object s4756: TqxSlider
object s4757: TqxSlider
object s4758: TqxSlider
object s4759: TqxSlider
object s4760: TqxSlider
object s4761: TqxSlider
object s4762: TqxSlider
object s4763: TqxSlider
object s4764: TqxSlider
object s4765: TqxSlider
object s4766: TqxSlider
object s4767: TqxSlider
object s4768: TqxSlider
object s4769: TqxSlider
object s4770: TqxSlider
object s4771: TqxSlider
object s4772: TqxSlider
object s4773: TqxSlider
object s4774: TqxSlider
object s4775: TqxSlider
object s4776: TqxSlider
object s4777: TqxSlider
object s4778: TqxSlider
object s4779: TqxSlider
object s4780: TqxSlider
object s4781: TqxSlider
object s4782: TqxSlider
object s4783: TqxSlider
object s4784: TqxSlider
object s4785: TqxSlider
object s4786: TqxSlider
object s4787: TqxSlider
object s4788: TqxSlider
object s4789: TqxSlider
object s4790: TqxSlider
object s4791: TqxSlider
object s4792: TqxSlider
object s4793: TqxSlider
object s4794: TqxSlider
object s4795: TqxSlider
object s4796: TqxSlider
object s4797: TqxSlider
object s4798: TqxSlider
object s4799: TqxSlider
object s4800: TqxSlider
object s4801: TqxSlider
object s4802: TqxSlider
object s4803: TqxSlider
object s4804: TqxSlider
object s4805: TqxSlider
object s4806: TqxSlider
object s4807: TqxSlider
object s4808: TqxSlider
object s4809: TqxSlider
object s4810: TqxSlider
object s4811: TqxSlider
object s4812: TqxSlider
object s4813: TqxSlider
object s4814: TqxSlider
object s4815: TqxSlider
object s4816: TqxSlider
object s4817: TqxSlider
object s4818: TqxSlider
object s4819: TqxSlider
object s4820: TqxSlider
object s4821: TqxSlider
object s4822: TqxSlider
object s4823: TqxSlider
object s4824: TqxSlider
object s4825: TqxSlider
object s4826: TqxSlider
object s4827: TqxSlider
object s4828: TqxSlider
object s4829: TqxSlider
object s4830: TqxSlider
object s4831: TqxSlider
object s4832: TqxSlider
object s4833: TqxSlider
object s4834: TqxSlider
object s4835: TqxSlider
object s4836: TqxSlider
object s4837: TqxSlider
object s4838: TqxSlider
object s4839: TqxSlider
object s4840: TqxSlider
object s4841: TqxSlider
object s4842: TqxSlider
object s4843: TqxSlider
object s4844: TqxSlider
object s4845: TqxSlider
object s4846: TqxSlider
object s4847: TqxSlider
object s4848: TqxSlider
object s4849: TqxSlider
object s4850: TqxSlider
object s4851: TqxSlider
object s4852: TqxSlider
object s4853: TqxSlider
object s4854: TqxSlider
object s4855: TqxSlider
object s4856: TqxSlider
object s4857: TqxSlider
object s4858: TqxSlider
object s4859: TqxSlider
object s4860: TqxSlider
object s4861: TqxSlider
object s4862: TqxSlider
object s4863: TqxSlider
object s4864: TqxSlider
object s4865: TqxSlider
object s4866: TqxSlider
object s4867: TqxSlider
object s4868: TqxSlider
object s4869: TqxSlider
object s4870: TqxSlider
object s4871: TqxSlider
object s4872: TqxSlider
object s4873: TqxSlider
object s4874: TqxSlider
object s4875: TqxSlider
object s4876: TqxSlider
object s4877: TqxSlider
object s4878: TqxSlider
object s4879: TqxSlider
object s4880: TqxSlider
object s4881: TqxSlider
object s4882: TqxSlider
object s4883: TqxSlider
object s4884: TqxSlider
object s4885: TqxSlider
object s4886: TqxSlider
object s4887: TqxSlider
object s4888: TqxSlider
object s4889: TqxSlider
object s4890: TqxSlider
object s4891: TqxSlider
object s4892: TqxSlider
object s4893: TqxSlider
object s4894: TqxSlider
object s4895: TqxSlider
object s4896: TqxSlider
object s4897: TqxSlider
object s4898: TqxSlider
object s4899: TqxSlider
object s4900: TqxSlider
object s4901: TqxSlider
object s4902: TqxSlider
object s4903: TqxSlider
object s4904: TqxSlider
object s4905: TqxSlider
object s4906: TqxSlider
object s4907: TqxSlider
object s4908: TqxSlider
object s4909: TqxSlider
object s4910: TqxSlider
object s4911: TqxSlider
object s4912: TqxSlider
object s4913: TqxSlider
object s4914: TqxSlider
object s4915: TqxSlider
object s4916: TqxSlider
object s4917: TqxSlider
object s4918: TqxSlider
object s4919: TqxSlider
object s4920: TqxSlider
object s4921: TqxSlider
object s4922: TqxSlider
object s4923: TqxSlider
object s4924: TqxSlider
object s4925: TqxSlider
object s4926: TqxSlider
object s4927: TqxSlider
object s4928: TqxSlider
object s4929: TqxSlider
object s4930: TqxSlider
object s4931: TqxSlider
object s4932: TqxSlider
object s4933: TqxSlider
object s4934: TqxSlider
object s4935: TqxSlider
object s4936: TqxSlider
object s4937: TqxSlider
object s4938: TqxSlider
object s4939: TqxSlider
object s4940: TqxSlider
object s4941: TqxSlider
object s4942: TqxSlider
object s4943: TqxSlider
object s4944: TqxSlider
object s4945: TqxSlider
object s4946: TqxSlider
object s4947: TqxSlider
object s4948: TqxSlider
object s4949: TqxSlider
object s4950: TqxSlider
object s4951: TqxSlider
object s4952: TqxSlider
object s4953: TqxSlider
object s4954: TqxSlider
object s4955: TqxSlider
object s4956: TqxSlider
object s4957: TqxSlider
object s4958: TqxSlider
object s4959: TqxSlider
object s4960: TqxSlider
object s4961: TqxSlider
object s4962: TqxSlider
object s4963: TqxSlider
object s4964: TqxSlider
object s4965: TqxSlider
object s4966: TqxSlider
object s4967: TqxSlider
object s4968: TqxSlider
object s4969: TqxSlider
object s4970: TqxSlider
object s4971: TqxSlider
object s4972: TqxSlider
object s4973: TqxSlider
object s4974: TqxSlider
object s4975: TqxSlider
object s4976: TqxSlider
object s4977: TqxSlider
object s4978: TqxSlider
object s4979: TqxSlider
object s4980: TqxSlider
object s4981: TqxSlider
object s4982: TqxSlider
object s4983: TqxSlider
object s4984: TqxSlider
object s4985: TqxSlider
object s4986: TqxSlider
object s4987: TqxSlider
object s4988: TqxSlider
object s4989: TqxSlider
object s4990: TqxSlider
object s4991: TqxSlider
object s4992: TqxSlider
object s4993: TqxSlider
object s4994: TqxSlider
object s4995: TqxSlider
object s4996: TqxSlider
object s4997: TqxSlider
object s4998: TqxSlider
object s4999: TqxSlider
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
