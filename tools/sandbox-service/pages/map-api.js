// A stand-in of the map vendor's script for the sandbox: the same names the
// app's page calls (BMap.Map, Point, LocalSearch, DrivingRoute, WalkingRoute),
// drawn on a plain canvas with made-up streets and places. No tiles, no
// network.
(function () {
  "use strict";
  var BMap = {};
  window.BMap = BMap;

  BMap.Point = function (lng, lat) { this.lng = Number(lng); this.lat = Number(lat); };

  function pixelsPerDegree(zoom) { return 256 * Math.pow(2, zoom) / 360; }

  BMap.Map = function (id) {
    this.element = document.getElementById(id);
    this.canvas = document.createElement("canvas");
    this.canvas.style.display = "block";
    this.element.appendChild(this.canvas);
    this.center = new BMap.Point(0, 0);
    this.zoom = 15;
    this.destination = null;
    this.places = [];
    this.circle = null;
    this.route = null;
    var map = this;
    window.addEventListener("resize", function () { map.draw(); });
  };

  BMap.Map.prototype.centerAndZoom = function (point, zoom) {
    this.center = point;
    this.destination = point;
    this.zoom = zoom;
    this.draw();
  };

  BMap.Map.prototype.toPixel = function (point) {
    var scale = pixelsPerDegree(this.zoom);
    var cos = Math.cos(this.center.lat * Math.PI / 180);
    return {
      x: this.canvas.width / 2 + (point.lng - this.center.lng) * scale * cos,
      y: this.canvas.height / 2 - (point.lat - this.center.lat) * scale
    };
  };

  // Centre and zoom so that every point fits, as the vendor's viewport fitting does.
  BMap.Map.prototype.fit = function (points) {
    var minLng = Infinity, maxLng = -Infinity, minLat = Infinity, maxLat = -Infinity;
    points.forEach(function (p) {
      minLng = Math.min(minLng, p.lng); maxLng = Math.max(maxLng, p.lng);
      minLat = Math.min(minLat, p.lat); maxLat = Math.max(maxLat, p.lat);
    });
    this.center = new BMap.Point((minLng + maxLng) / 2, (minLat + maxLat) / 2);
    var w = Math.max(this.element.clientWidth, 1) * 0.8, h = Math.max(this.element.clientHeight, 1) * 0.8;
    var cos = Math.cos(this.center.lat * Math.PI / 180);
    for (var z = 18; z > 3; z--) {
      var s = pixelsPerDegree(z);
      if ((maxLng - minLng) * s * cos <= w && (maxLat - minLat) * s <= h) break;
    }
    this.zoom = z;
  };

  BMap.Map.prototype.drawStreets = function (ctx) {
    var scale = pixelsPerDegree(this.zoom);
    var step = 0.004;
    var cos = Math.cos(this.center.lat * Math.PI / 180);
    var halfLng = this.canvas.width / 2 / (scale * cos), halfLat = this.canvas.height / 2 / scale;
    ctx.strokeStyle = "#ffffff";
    for (var lng = Math.floor((this.center.lng - halfLng) / step) * step; lng < this.center.lng + halfLng; lng += step) {
      var major = Math.round(lng / step) % 4 === 0;
      ctx.lineWidth = major ? 7 : 3;
      var x = this.toPixel(new BMap.Point(lng, this.center.lat)).x;
      ctx.beginPath(); ctx.moveTo(x, 0); ctx.lineTo(x, this.canvas.height); ctx.stroke();
    }
    for (var lat = Math.floor((this.center.lat - halfLat) / step) * step; lat < this.center.lat + halfLat; lat += step) {
      var majorLat = Math.round(lat / step) % 4 === 0;
      ctx.lineWidth = majorLat ? 7 : 3;
      var y = this.toPixel(new BMap.Point(this.center.lng, lat)).y;
      ctx.beginPath(); ctx.moveTo(0, y); ctx.lineTo(this.canvas.width, y); ctx.stroke();
    }
  };

  BMap.Map.prototype.marker = function (ctx, point, colour, label) {
    var p = this.toPixel(point);
    ctx.fillStyle = colour;
    ctx.beginPath();
    ctx.arc(p.x, p.y - 14, 9, Math.PI, 0);
    ctx.lineTo(p.x, p.y);
    ctx.closePath();
    ctx.fill();
    ctx.fillStyle = "#ffffff";
    ctx.beginPath(); ctx.arc(p.x, p.y - 14, 3.5, 0, 2 * Math.PI); ctx.fill();
    if (label) {
      ctx.font = "12px sans-serif";
      var w = ctx.measureText(label).width + 10;
      ctx.fillStyle = "rgba(255,255,255,0.92)";
      ctx.fillRect(p.x - w / 2, p.y - 44, w, 18);
      ctx.fillStyle = "#333333";
      ctx.textAlign = "center";
      ctx.fillText(label, p.x, p.y - 31);
    }
  };

  BMap.Map.prototype.draw = function () {
    var width = this.element.clientWidth, height = this.element.clientHeight;
    this.canvas.width = width;
    this.canvas.height = height;
    var ctx = this.canvas.getContext("2d");
    ctx.fillStyle = "#f2efe6";
    ctx.fillRect(0, 0, width, height);
    this.drawStreets(ctx);
    var map = this;
    if (this.circle) {
      var c = this.toPixel(this.circle.center);
      var r = this.circle.metres / 111320 * pixelsPerDegree(this.zoom);
      ctx.fillStyle = "rgba(0,156,207,0.10)";
      ctx.strokeStyle = "rgba(0,156,207,0.6)";
      ctx.lineWidth = 1.5;
      ctx.beginPath(); ctx.arc(c.x, c.y, r, 0, 2 * Math.PI); ctx.fill(); ctx.stroke();
    }
    if (this.route) {
      ctx.strokeStyle = this.route.walking ? "#2ebd85" : "#3385ff";
      ctx.lineWidth = 6;
      ctx.setLineDash(this.route.walking ? [10, 6] : []);
      ctx.beginPath();
      this.route.path.forEach(function (point, i) {
        var p = map.toPixel(point);
        if (i === 0) ctx.moveTo(p.x, p.y); else ctx.lineTo(p.x, p.y);
      });
      ctx.stroke();
      ctx.setLineDash([]);
      this.marker(ctx, this.route.path[0], "#2ebd85", "起点");
    }
    this.places.forEach(function (place, i) {
      map.marker(ctx, place.point, "#f08c1a", String.fromCharCode(65 + i));
    });
    if (this.destination)
      this.marker(ctx, this.destination, "#e84a4a", "目的地");
    ctx.fillStyle = "rgba(0,0,0,0.45)";
    ctx.font = "10px sans-serif";
    ctx.textAlign = "left";
    ctx.fillText("示意地图（沙箱）", 6, height - 6);
  };

  function metresBetween(a, b) {
    var rad = Math.PI / 180;
    var dLat = (b.lat - a.lat) * rad, dLng = (b.lng - a.lng) * rad;
    var h = Math.sin(dLat / 2) * Math.sin(dLat / 2) +
            Math.cos(a.lat * rad) * Math.cos(b.lat * rad) * Math.sin(dLng / 2) * Math.sin(dLng / 2);
    return 2 * 6371000 * Math.asin(Math.sqrt(h));
  }

  var placeNames = {
    "餐饮": ["老街面馆", "江南小厨", "粥铺", "家常菜馆", "快餐店", "茶餐厅", "饺子馆", "点心铺"],
    "超市": ["联华超市", "便利店", "生鲜超市", "社区超市", "水果店", "日用百货", "药店", "便民超市"],
    "酒店": ["快捷酒店", "商务宾馆", "如家酒店", "青年旅舍", "国际大酒店", "连锁酒店", "公寓酒店", "招待所"]
  };

  BMap.LocalSearch = function (map, options) {
    this.map = map;
    this.panel = options && options.renderOptions ? document.getElementById(options.renderOptions.panel) : null;
    this.capacity = options && options.pageCapacity ? options.pageCapacity : 10;
  };

  BMap.LocalSearch.prototype.searchNearby = function (keyword, center, radius) {
    var names = placeNames[keyword] || [keyword + "一", keyword + "二", keyword + "三"];
    var metres = Number(radius) || 1000;
    var places = [];
    for (var i = 0; i < names.length; i++) {
      // Spread over the circle the same way every time.
      var angle = i * 2.399963;
      var along = metres * (0.25 + 0.7 * ((i * 37) % 10) / 10);
      var point = new BMap.Point(center.lng + along * Math.cos(angle) / (111320 * Math.cos(center.lat * Math.PI / 180)),
                                 center.lat + along * Math.sin(angle) / 111320);
      places.push({ name: names[i], point: point, distance: Math.round(metresBetween(center, point)) });
    }
    places.sort(function (a, b) { return a.distance - b.distance; });
    var shown = places.slice(0, this.capacity);
    this.map.places = shown;
    this.map.circle = { center: center, metres: metres };
    var d = metres / 111320;
    this.map.fit([new BMap.Point(center.lng - d, center.lat - d), new BMap.Point(center.lng + d, center.lat + d)]);
    this.map.draw();
    if (!this.panel)
      return;
    var html = "<ol style='margin:0;padding:6px 10px 6px 28px;font-size:14px'>";
    shown.forEach(function (place) {
      html += "<li style='padding:6px 0;border-bottom:1px solid #eee'>" + place.name +
              "<div style='color:#888;font-size:12px'>距离约 " + place.distance + " 米</div></li>";
    });
    html += "</ol><div style='padding:4px 10px;color:#999;font-size:12px'>共 " + places.length + " 条结果，第 1 页</div>";
    this.panel.innerHTML = html;
  };

  function Route(map, walking) { this.map = map; this.walking = walking; }
  Route.prototype.search = function (from, to) {
    if (!(from instanceof BMap.Point) || !(to instanceof BMap.Point))
      return;
    // Along the streets: east-west first, then north-south.
    var corner = new BMap.Point(to.lng, from.lat);
    this.map.route = { walking: this.walking, path: [from, corner, to] };
    this.map.places = [];
    this.map.circle = null;
    this.map.fit([from, to]);
    this.map.draw();
  };
  BMap.DrivingRoute = function (map) { Route.call(this, map, false); };
  BMap.DrivingRoute.prototype = Object.create(Route.prototype);
  BMap.WalkingRoute = function (map) { Route.call(this, map, true); };
  BMap.WalkingRoute.prototype = Object.create(Route.prototype);
})();
